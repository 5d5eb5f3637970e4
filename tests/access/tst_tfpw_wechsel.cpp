/*
 * Tests the password-change dialog by driving it modally as the main window does and then checking
 * the message boxes, the short notice, the focus, the field contents and the stored MITARBEITER
 * and KONTAKTDATEN rows. Each test creates a fresh, fully filled employee with mitarbeiter() and
 * signs it in through the global User. It then runs the dialog once through lauf(), which records
 * a Lauf snapshot before the dialog goes away. zeile() and unterschiede() capture whole rows as
 * text so that any column a save touches shows up. initTestCase() must insert the lookup rows that
 * employees refer to, and init() resets the notice and drops the blocking trigger before every
 * test.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "tests/access/Anmeldehilfe.h"
#include "platform/Cp1252.h"
#include "platform/DbAbfrage.h"
#include "tests/support/EinstellungsOrdner.h"
#include "core/Benutzer.h"
#include "tests/support/KontaktTestdaten.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/SkriptMeldungen.h"
#include "app/TFMain.h"
#include "core/TFDM.h"
#include "core/TFKurzmeldung.h"
#include "access/TFLogin.h"
#include "access/TFPW_Wechsel.h"
#include "tests/support/TestDatenbank.h"
#include "tests/support/Vergleichsdigest.h"

using Anmeldehilfe::tippen;
using KontaktTestdaten::einfuegen;
using KontaktTestdaten::mit;
using KontaktTestdaten::Werte;
using TestDatenbank::ausfuehren;
using TestDatenbank::wert;

// Lets QTest::addColumn<Werte> and QFETCH carry Werte in rundreise_data and rundreise.
Q_DECLARE_METATYPE(Werte)

namespace {

// Mixes characters outside the code page with a CRLF line break, so rundreise shows whether a save
// leaves such text in ANMERKUNGEN untouched.
const QString kAnmerkungen = QStringLiteral("Bemerkung – Łódź ✓ 日本\r\nzweite Zeile 😀");
// Expected warning when the old password does not match the stored digest.
const QString kFalsch = QStringLiteral("Das eingegebene Passwort ist nicht korrekt!");
// Expected warning when the new password holds characters the code page cannot represent.
const QString kZeichen = QStringLiteral("Das Passwort enthält Zeichen, die nicht gespeichert werden können.");


// Every column of one row as "NAME=value", NULL told apart from the empty text.
QStringList zeile(const QString& tabelle, const QString& schluesselSpalte, const QString& schluessel)
{
    // Table and key column are pasted into the SQL, so callers pass only fixed names; the key
    // value itself goes in through the :k parameter.
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select * from ") + tabelle + QStringLiteral(" where ") + schluesselSpalte
             + QStringLiteral(" = :k"));
    q.setZahl(QStringLiteral("k"), schluessel);
    q.open();
    QStringList l;
    // No row, or more than one row, gives an empty list, which unterschiede reports as a missing
    // row.
    if (q.recordCount() != 1)
        return l;
    for (const QString& f : q.feldNamen()) {
        const QVariant v = q.feldWert(f);
        QString text;
        // Binary columns become lower-case hex so that embedded zero bytes compare exactly; the
        // FOTO value in mitarbeiter() reads as "0x89504e470d0a1a0a00ff".
        if (v.isNull())
            text = QStringLiteral("<NULL>");
        else if (v.typeId() == QMetaType::QByteArray)
            text = QStringLiteral("0x") + QString::fromLatin1(v.toByteArray().toHex());
        else
            text = v.toString();
        // Kept in feldNamen order, so two snapshots of the same table can be compared index by
        // index.
        l << f + QLatin1Char('=') + text;
    }
    return l;
}

// The columns whose values differ, PASSWORT left out.
QStringList unterschiede(const QString& tabelle, const QStringList& vorher, const QStringList& nachher)
{
    // An empty or differently shaped snapshot yields a single entry rather than an empty list, so
    // the test still fails and names the table.
    if (vorher.size() != nachher.size() || vorher.isEmpty())
        return {tabelle + QStringLiteral(": Zeile fehlt oder hat andere Spalten")};
    QStringList l;
    // PASSWORT is skipped because a successful change is meant to alter it; for example, a NULLed
    // status gives "MITARBEITER.ZIVILSTAND_ID=3 -> ZIVILSTAND_ID=<NULL>".
    for (int i = 0; i < vorher.size(); ++i)
        if (vorher.at(i) != nachher.at(i) && !vorher.at(i).startsWith(QLatin1String("PASSWORT=")))
            l << tabelle + QLatin1Char('.') + vorher.at(i) + QStringLiteral(" -> ") + nachher.at(i);
    return l;
}

// The id is concatenated into the SQL; callers pass only ids returned by einfuegen.
QString passwortVon(const QString& mitarbeiterId)
{
    return wert(QStringLiteral("Select PASSWORT from MITARBEITER where MITARBEITER_ID = ") + mitarbeiterId);
}

// Both look up a child by object name and return null if the dialog has no such child of that
// type.
QLineEdit* feld(QWidget* f, const char* name) { return f->findChild<QLineEdit*>(QLatin1String(name)); }
QPushButton* knopf(QWidget* f, const char* name) { return f->findChild<QPushButton*>(QLatin1String(name)); }

// The notice's title label, where a successful change shows "Geändert!".
QLabel* notizTitel() { return FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl0")); }

// Types into old, new and repeat in that order; each of the three runs below relies on that order.
void eintippen(QWidget* f, const QString& alt, const QString& neu, const QString& best)
{
    tippen(feld(f, "edPW_alt"), alt);
    tippen(feld(f, "edPW_neu"), neu);
    tippen(feld(f, "edPW_best"), best);
}

// What a run leaves to look at once the dialog is gone.
struct Lauf {
    bool offen = false;          // still open after the action
    QString fokus;               // its focus widget then
    QStringList eintraege;       // the three edits then
    bool notizSichtbar = false;  // the notice showed right after the action
    // Text of the notice title right after the action, even if the notice is hidden.
    QString notiz;
    bool freigegeben = false;    // FPW_Wechsel was freed after the run
};

// One run as the main window makes it: a new dialog into FPW_Wechsel,
// shown modally, freed once it has closed. aktion acts on the shown dialog;
// a dialog still open afterwards is cancelled so the run ends.
Lauf lauf(const std::function<void(TFPW_Wechsel*)>& aktion)
{
    // Filled inside the callback while the dialog is still shown, except freigegeben, which is set
    // after it is deleted.
    Lauf l;
    // Held as a QPointer, so a dialog that is already destroyed leaves null instead of a dangling
    // pointer.
    QPointer<QDialog> fenster = TFMain::PW_Wechsel_neu();
    // Registered before exec(), because exec() blocks until the dialog closes and the callback is
    // the only way to act on it meanwhile.
    beimNaechstenModalenFenster<TFPW_Wechsel>([&](TFPW_Wechsel* f) {
        aktion(f);
        // Read straight after the action and before any cancel click, so the notice state belongs
        // to the action alone.
        l.notizSichtbar = FKurzmeldung->isVisible();
        l.notiz = notizTitel()->text();
        l.offen = f->isVisible();
        if (l.offen) {
            // A dialog with no focus widget records an empty name.
            l.fokus = f->focusWidget() ? f->focusWidget()->objectName() : QString();
            for (const char* n : {"edPW_alt", "edPW_neu", "edPW_best"})
                l.eintraege << feld(f, n)->text();
            // Without this click exec() would never return for a dialog the action left open.
            QTest::mouseClick(knopf(f, "btnAbbruch"), Qt::LeftButton);
        }
    });
    fenster->exec();
    // Deleting the dialog is what must clear FPW_Wechsel; freigegeben then checks that the global
    // pointer did not outlive it.
    delete fenster.data();
    l.freigegeben = FPW_Wechsel.isNull();
    return l;
}

// A run that types the old password and the new one twice and presses
// "F2 OK".
Lauf erfassen(const QString& alt, const QString& neu)
{
    // alt and neu are captured by reference; this is sound because lauf runs the callback before
    // it returns.
    return lauf([&](TFPW_Wechsel* f) {
        eintippen(f, alt, neu, neu);
        QTest::mouseClick(knopf(f, "btnErfassen"), Qt::LeftButton);
    });
}

}

class TstTFPW_Wechsel : public QObject {
    Q_OBJECT
    std::unique_ptr<Programmfixture> m_fx;
    // Created in initTestCase and released in cleanupTestCase, so it lives for all tests.
    std::unique_ptr<EinstellungsOrdner> m_ordner;
    // Counts employees created in this run, so every row gets its own NACHNAME, PERSONALNUMMER and
    // LOGINNAME.
    int m_nr = 0;

    // An employee with every column filled, signed in; abweichend changes
    // single columns of either row. Returns the MITARBEITER_ID.
    QString mitarbeiter(const QString& passwort, const Werte& kontaktAbweichend = {},
                        const Werte& mitarbeiterAbweichend = {})
    {
        // Incremented first: the first call gives "zoe1" and "P-1", the second "zoe2" and "P-2".
        ++m_nr;
        // Every column is filled, mostly with non-ASCII text, so rundreise can spot any column a
        // save rewrites; the ids 1 and 2 point to rows inserted in initTestCase.
        const Werte kontakt{
            {"INAKTIV", "N"}, {"ANREDE_ID", 2}, {"TITEL_ID", 2}, {"GESCHLECHT_ID", 2},
            {"FIRMA", "Müller & Söhne AG"}, {"FIRMA_ZUSATZ", "Werk Łódź"}, {"VORNAME", "Zoë"},
            {"NACHNAME", QStringLiteral("Brzęczyszczykiewicz%1").arg(m_nr)}, {"ABTEILUNG", "Einkauf ✓"},
            {"STRASSE1", "Hauptstraße 5"}, {"STRASSE2", "Hinterhaus"}, {"POSTFACH", "PF 12"}, {"PLZ_ID", 1},
            {"TEL_P", "044 000 00 01"}, {"FAX_P", "044 000 00 02"}, {"EMAIL_P", "zoe@example.org"},
            {"TEL_G1", "044 000 00 03"}, {"TEL_G2", "044 000 00 04"}, {"FAX_G", "044 000 00 05"},
            {"EMAIL_G", "zb@firma.example"}, {"HANDY", "079 000 00 06"}, {"INTERNET", "https://example.org/✓"},
            {"GEBURTSTAG", QDate(1975, 3, 14)}, {"ZIVILSTAND_ID", 3},
            {"KONTOINHABER1", "Zoë B."}, {"KONTO1", "12-345-6"}, {"BANK1", "Bank Łódź"}, {"BLZ1", "80000"},
            {"IBAN1", "CH93 0076 2011 6238 5295 7"}, {"SWIFT1", "UBSWCHZH80A"},
            {"KONTOINHABER2", "Z. Brzęczyszczykiewicz"}, {"KONTO2", "98-765-4"}, {"BANK2", "Postbank"},
            {"BLZ2", "90000"}, {"IBAN2", "DE89 3704 0044 0532 0130 00"}, {"SWIFT2", "COBADEFFXXX"},
            {"MITARBEITER", "J"}, {"DEBITOR", "J"}, {"KREDITOR", "N"}, {"WEBKONTAKT", "J"}};
        // Overrides from the caller replace single default columns, as rundreise does with
        // ZIVILSTAND_ID.
        const QString kontaktId = einfuegen(QStringLiteral("KONTAKTDATEN"), mit(kontakt, kontaktAbweichend));
        // PASSWORT holds textDigest of the plain password, the form the dialog compares the old
        // password against.
        const Werte ma{
            {"KONTAKTDATEN_ID", kontaktId.toInt()}, {"PERSONALNUMMER", QStringLiteral("P-%1").arg(m_nr)},
            {"LOGINNAME", QStringLiteral("zoe%1").arg(m_nr)}, {"PASSWORT", textDigest(passwort)}, {"GESPERRT", "N"},
            {"BENUTZERGRUPPE_ID", 2}, {"ABTEILUNG_ID", 2}, {"MA_ANG_STATUS_ID", 2},
            {"FOTO", QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)}, {"DATUM_ESD_MESSUNG", QDate(2021, 6, 30)},
            {"ANMERKUNGEN", kAnmerkungen}, {"INAKTIV", "N"}, {"RUFNAME", "Zoë"}, {"SACHBEARBEITERNAME", "ZB"}};
        const QString id = einfuegen(QStringLiteral("MITARBEITER"), mit(ma, mitarbeiterAbweichend));
        // User is rebuilt from rUser() and pointed at the new row, so the dialog changes this
        // employee's password and no earlier one's.
        User = rUser();
        User.Mitarbeiter_ID = id;
        User.Loginname = QStringLiteral("zoe%1").arg(m_nr);
        return id;
    }

private slots:
    void initTestCase()
    {
        // Owned by the test object and kept until cleanupTestCase releases it.
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("tfpw_wechsel"));
        m_ordner = Anmeldehilfe::einrichten();

        // Lookup rows referred to by the ids in mitarbeiter(); they are inserted once and shared
        // by all tests.
        einfuegen("LAENDER", {{"LAND_ID", 1}, {"LAND", "Schweiz"}});
        einfuegen("PLZ", {{"PLZ_ID", 1}, {"PLZ", "8000"}, {"ORT", "Zürich"}, {"LAENDER_ID", 1}});
        einfuegen("VORGABEN_ANREDE", {{"ANREDE_ID", 2}, {"ANREDE", "Frau"}});
        einfuegen("VORGABEN_TITEL", {{"TITEL_ID", 2}, {"TITEL", "Dr."}});
        einfuegen("VORGABEN_ABTEILUNG", {{"ABTEILUNG_ID", 2}, {"ABTEILUNG", "Einkauf"}});
        einfuegen("VORGABEN_MA_ANG_STATUS", {{"MA_ANG_STATUS_ID", 2}, {"MA_ANG_STATUS", "Fest"}});
        einfuegen("BENUTZERGRUPPEN", {{"BENUTZERGRUPPE_ID", 2}, {"BENUTZERGRUPPE", "Verkauf"}});
    }

    void cleanupTestCase()
    {
        // Released in reverse order of creation.
        m_ordner.reset();
        m_fx.reset();
    }

    void init()
    {
        // Each test starts with the notice hidden and its title empty, so notizSichtbar and notiz
        // reflect only that test.
        FKurzmeldung->hide();
        notizTitel()->clear();
        // Removes the trigger abgelehnteSpeicherung creates, so it cannot block saves in later
        // tests whatever order they run in.
        ausfuehren(QStringLiteral("Drop Trigger If Exists PW_SPERRE"));
    }

    void cleanup() { Modalhelfer_aufraeumen(); }

    void aufbau()
    {
        TFPW_Wechsel f;
        QCOMPARE(f.windowTitle(), QStringLiteral(" Passwort wechseln "));
        QCOMPARE(f.size(), QSize(554, 146));
        // The captions carry trailing spaces, 18 after "F2 OK" and 8 after "F3 Abbruch", and the
        // comparison is exact.
        QCOMPARE(knopf(&f, "btnErfassen")->text(), QStringLiteral("F2 OK") + QString(18, QLatin1Char(' ')));
        QCOMPARE(knopf(&f, "btnAbbruch")->text(), QStringLiteral("F3 Abbruch") + QString(8, QLatin1Char(' ')));
        QVERIFY(knopf(&f, "btnErfassen")->isDefault());
        QVERIFY(!knopf(&f, "btnAbbruch")->isDefault());
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblMatNr"))->text(), QStringLiteral("Altes Passwort"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblBuchungsNr_WE"))->text(), QStringLiteral("Neues Passwort"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Wiederholen"));
        // 32767 is QLineEdit's default, so only the new and repeat edits are limited, to 10
        // characters.
        QCOMPARE(feld(&f, "edPW_alt")->maxLength(), 32767);
        QCOMPARE(feld(&f, "edPW_neu")->maxLength(), 10);
        QCOMPARE(feld(&f, "edPW_best")->maxLength(), 10);
        for (const char* n : {"edPW_alt", "edPW_neu", "edPW_best"})
            QCOMPARE(feld(&f, n)->echoMode(), QLineEdit::Password);
        // Neither a help button nor minimise or maximise buttons may appear.
        QVERIFY(!(f.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    // What the fields show of a typed password: one "*" per character.
    void passwortzeichenIstStern()
    {
        TFPW_Wechsel f;
        f.show();
        for (const char* n : {"edPW_alt", "edPW_neu", "edPW_best"}) {
            // "abcä" is four characters, so four stars, the umlaut included.
            tippen(feld(&f, n), QStringLiteral("abcä"));
            QCOMPARE(feld(&f, n)->displayText(), QStringLiteral("****"));
        }
    }

    void eingabepruefung_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("enterIn"); // the edit Enter is pressed in; empty: "F2 OK" is clicked

        // The old password is wrong in every row: the entry tests come first.
        QTest::newRow("alle leer") << "" << "" << "" << "Das Feld \"Altes Passwort\" darf nicht leer sein!"
                                   << "edPW_alt" << "edPW_alt";
        QTest::newRow("neues leer") << "x" << "" << "wxyz" << "Das Feld \"Neues Passwort\" darf nicht leer sein!"
                                    << "edPW_neu" << "edPW_neu";
        QTest::newRow("Wiederholung leer") << "x" << "ab" << "" << "Das Feld \"Wiederholen\" darf nicht leer sein!"
                                           << "edPW_best" << "";
        QTest::newRow("drei Zeichen") << "x" << "abc" << "abc"
                                      << "Das neue Passwort muss mindestens 4 Zeichen lang sein!" << "edPW_neu" << "";
        // Spaces count as typed characters, and three are still too few.
        QTest::newRow("drei Leerzeichen") << "x" << "   " << "   "
                                          << "Das neue Passwort muss mindestens 4 Zeichen lang sein!" << "edPW_neu"
                                          << "";
        // New password and repeat are compared case-sensitively.
        QTest::newRow("nur Gross-/Kleinschreibung verschieden")
            << "x" << "abcd" << "abcD" << "Das neue Passwort und die Kontrolleingabe unterscheiden sich!"
            << "edPW_neu" << "";
        // The code page would turn these characters into "?".
        QTest::newRow("kyrillisch") << "x" << QStringLiteral("пароль") << QStringLiteral("пароль") << kZeichen
                                    << "edPW_neu" << "";
        // Enter in the repeat edit runs the same checks as "F2 OK".
        QTest::newRow("ein Zeichen ausserhalb") << "x" << QStringLiteral("Łódź1") << QStringLiteral("Łódź1")
                                                << kZeichen << "edPW_neu" << "edPW_best";
        // The mismatch warning wins over the code-page warning, so equality is checked before the
        // characters.
        QTest::newRow("kyrillisch und verschieden")
            << "x" << QStringLiteral("пароль") << QStringLiteral("парол")
            << "Das neue Passwort und die Kontrolleingabe unterscheiden sich!" << "edPW_neu" << "";
    }

    void eingabepruefung()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(QString, best);
        QFETCH(QString, meldung);
        QFETCH(QString, fokus);
        QFETCH(QString, enterIn);
        SkriptMeldungen m;
        // The employee exists before the answer is scripted; Ok answers the single warning box.
        const QString id = mitarbeiter(QStringLiteral("geheim"));
        m.antworte(Meldungen::Ok);

        const Lauf l = lauf([&](TFPW_Wechsel* f) {
            eintippen(f, alt, neu, best);
            // An empty enterIn clicks "F2 OK"; otherwise Return goes to the named edit.
            if (enterIn.isEmpty())
                QTest::mouseClick(knopf(f, "btnErfassen"), Qt::LeftButton);
            else
                QTest::keyClick(feld(f, qPrintable(enterIn)), Qt::Key_Return);
        });

        QCOMPARE(m.texte(), QStringList{meldung});
        QCOMPARE(m.boxen().first().form, Meldungen::Form::Dialog);
        QCOMPARE(m.boxen().first().typ, Meldungen::Typ::Warnung);
        QCOMPARE(m.boxen().first().knoepfe, int(Meldungen::Ok));
        // After a failed check the dialog stays open, focus moves to the offending edit and all
        // three entries keep what was typed.
        QVERIFY(l.offen);
        QCOMPARE(l.fokus, fokus);
        QCOMPARE(l.eintraege, (QStringList{alt, neu, best}));
        QVERIFY(!l.notizSichtbar);
        QVERIFY(l.freigegeben);
        // The stored digest still belongs to "geheim", so nothing was saved.
        QCOMPARE(passwortVon(id), textDigest(QStringLiteral("geheim")));
        PRUEFE_MELDUNGEN(m);
    }

    void falschesAltesPasswort_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::newRow("anderes Wort") << "falsch";
        // The comparison with the stored digest is case-sensitive.
        QTest::newRow("nur Gross-/Kleinschreibung verschieden") << "Geheim";
        // A trailing space is not trimmed, so it makes the password wrong.
        QTest::newRow("mit Leerzeichen") << "geheim ";
    }

    void falschesAltesPasswort()
    {
        QFETCH(QString, alt);
        SkriptMeldungen m;
        const QString id = mitarbeiter(QStringLiteral("geheim"));
        m.antworte(Meldungen::Ok);

        const Lauf l = erfassen(alt, QStringLiteral("neu123"));

        QCOMPARE(m.texte(), QStringList{kFalsch});
        QCOMPARE(m.boxen().first().form, Meldungen::Form::Dialog);
        QCOMPARE(m.boxen().first().typ, Meldungen::Typ::Warnung);
        QCOMPARE(m.boxen().first().knoepfe, int(Meldungen::Ok));
        QVERIFY(l.offen);
        // A wrong old password sends focus back to the old-password edit while all three entries
        // stay as typed.
        QCOMPARE(l.fokus, QStringLiteral("edPW_alt"));
        QCOMPARE(l.eintraege, (QStringList{alt, QStringLiteral("neu123"), QStringLiteral("neu123")}));
        QVERIFY(!l.notizSichtbar);
        QCOMPARE(passwortVon(id), textDigest(QStringLiteral("geheim")));
        PRUEFE_MELDUNGEN(m);
    }

    // A stored digest in lower-case letters never matches, not even the
    // right old password; nothing is stored.
    void kleingeschriebenerDigestPasstNicht()
    {
        SkriptMeldungen m;
        // The same digest in lower case; the test shows the comparison does not fold case.
        const QString klein = textDigest(QStringLiteral("geheim")).toLower();
        const QString id = mitarbeiter(QStringLiteral("geheim"), {}, {{"PASSWORT", klein}});
        m.antworte(Meldungen::Ok);

        const Lauf l = erfassen(QStringLiteral("geheim"), QStringLiteral("neu123"));

        QCOMPARE(m.texte(), QStringList{kFalsch});
        QVERIFY(l.offen);
        QCOMPARE(l.fokus, QStringLiteral("edPW_alt"));
        // The stored value is left exactly as it was, in lower case.
        QCOMPARE(passwortVon(id), klein);
        PRUEFE_MELDUNGEN(m);
    }

    // Enter in the repetition presses "F2 OK"; afterwards only the new
    // password signs in.
    void erfolgreicherWechsel()
    {
        SkriptMeldungen m;
        // ü, ß and € all exist in the code page, so this password passes the character check.
        const QString id = mitarbeiter(QStringLiteral("Grüße€"));
        const QString login = User.Loginname;

        const Lauf l = lauf([&](TFPW_Wechsel* f) {
            eintippen(f, QStringLiteral("Grüße€"), QStringLiteral("Œuvre€ß"), QStringLiteral("Œuvre€ß"));
            // Return in the repeat edit saves without clicking "F2 OK".
            QTest::keyClick(feld(f, "edPW_best"), Qt::Key_Return);
        });

        // A successful change shows no message box, only the notice with an empty second line.
        QCOMPARE(m.texte(), QStringList());
        QVERIFY(!l.offen);
        QVERIFY(l.notizSichtbar);
        QCOMPARE(l.notiz, QStringLiteral("Geändert!"));
        QCOMPARE(FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl1"))->text(), QString());
        QVERIFY(l.freigegeben);
        // Digested from the code page's bytes.
        QCOMPARE(passwortVon(id), digest(QByteArray("\x8Cuvre\x80\xDF")));
        QVERIFY(passwortVon(id) != textDigest(QStringLiteral("Grüße€")));

        // Runs one login with Enter in the password field and returns whether it succeeded.
        const auto anmelden = [&](const QString& passwort) {
            return Anmeldehilfe::lauf([&](TFLogin* a) {
                Anmeldehilfe::versuchen(a, login, passwort, Anmeldehilfe::EnterImPasswort);
            });
        };
        // The old password no longer signs in, the new one does, and the login sets User to the
        // same row.
        QVERIFY(!anmelden(QStringLiteral("Grüße€")));
        QVERIFY(anmelden(QStringLiteral("Œuvre€ß")));
        QCOMPARE(User.Mitarbeiter_ID, id);
        PRUEFE_MELDUNGEN(m);
    }

    // An old password stored before such passwords were refused still
    // opens the change, as it still signs in.
    void altesPasswortAusserhalbDerCodepage()
    {
        SkriptMeldungen m;
        // Stored as textDigest of Cyrillic text; the check for old-password characters does not
        // block it, and the change goes through.
        const QString id = mitarbeiter(QStringLiteral("пароль"));
        const Lauf l = erfassen(QStringLiteral("пароль"), QStringLiteral("neu1"));
        QVERIFY(!l.offen);
        QCOMPARE(l.notiz, QStringLiteral("Geändert!"));
        QCOMPARE(passwortVon(id), textDigest(QStringLiteral("neu1")));
        PRUEFE_MELDUNGEN(m);
    }

    // Every column of both rows but PASSWORT keeps its value, NULL included.
    void rundreise_data()
    {
        QTest::addColumn<Werte>("kontakt");
        QTest::addColumn<Werte>("ma");
        QTest::newRow("alles gefüllt") << Werte{} << Werte{};
        // A NULL ZIVILSTAND_ID must still be NULL after the save.
        QTest::newRow("Zivilstand leer") << Werte{{"ZIVILSTAND_ID", QVariant()}} << Werte{};
    }

    void rundreise()
    {
        QFETCH(Werte, kontakt);
        QFETCH(Werte, ma);
        SkriptMeldungen m;
        const QString id = mitarbeiter(QStringLiteral("geheim"), kontakt, ma);
        // Snapshots of both rows are taken before the run, for comparison afterwards.
        const QString kontaktId = wert(QStringLiteral("Select KONTAKTDATEN_ID from MITARBEITER where MITARBEITER_ID = ") + id);
        const QStringList kdVorher = zeile(QStringLiteral("KONTAKTDATEN"), QStringLiteral("KONTAKTDATEN_ID"), kontaktId);
        const QStringList maVorher = zeile(QStringLiteral("MITARBEITER"), QStringLiteral("MITARBEITER_ID"), id);

        const Lauf l = erfassen(QStringLiteral("geheim"), QStringLiteral("neu1"));

        QVERIFY(!l.offen);
        QCOMPARE(l.notiz, QStringLiteral("Geändert!"));
        QCOMPARE(passwortVon(id), textDigest(QStringLiteral("neu1")));
        // All differences from both tables are gathered so that a failure lists every changed
        // column at once.
        QStringList abweichungen = unterschiede(QStringLiteral("KONTAKTDATEN"), kdVorher,
                                                zeile(QStringLiteral("KONTAKTDATEN"), QStringLiteral("KONTAKTDATEN_ID"), kontaktId));
        abweichungen += unterschiede(QStringLiteral("MITARBEITER"), maVorher,
                                     zeile(QStringLiteral("MITARBEITER"), QStringLiteral("MITARBEITER_ID"), id));
        QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QStringLiteral(" | "))));
        PRUEFE_MELDUNGEN(m);
    }

    // The server refuses the save: its error shows, no notice, the dialog
    // closes and nothing of the save is stored.
    void abgelehnteSpeicherung()
    {
        SkriptMeldungen m;
        const QString id = mitarbeiter(QStringLiteral("geheim"));
        const QString kontaktId = wert(QStringLiteral("Select KONTAKTDATEN_ID from MITARBEITER where MITARBEITER_ID = ") + id);
        const QStringList kdVorher = zeile(QStringLiteral("KONTAKTDATEN"), QStringLiteral("KONTAKTDATEN_ID"), kontaktId);
        // The trigger rejects every update of MITARBEITER with SQLSTATE 45000 and this message;
        // init drops it again.
        ausfuehren(QStringLiteral("Create Trigger PW_SPERRE Before Update On MITARBEITER For Each Row "
                                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Passwortwechsel gesperrt'"));
        m.antworte(Meldungen::Ok);

        const Lauf l = erfassen(QStringLiteral("geheim"), QStringLiteral("neu1"));

        // Exactly one plain box carries the database error, with no warning box before it.
        QCOMPARE(m.boxen().size(), 1);
        QCOMPARE(m.boxen().first().form, Meldungen::Form::Einfach);
        const QString text = m.boxen().first().text;
        QVERIFY2(text.startsWith(QStringLiteral("Fehler beim speichern der Daten...\r\n\r\nDatenbankFehler:")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Passwortwechsel gesperrt")), qPrintable(text));
        QVERIFY(!l.notizSichtbar);
        // The dialog closes even though the save failed.
        QVERIFY(!l.offen);
        QCOMPARE(passwortVon(id), textDigest(QStringLiteral("geheim")));
        // The contact row is unchanged as well as the password.
        QCOMPARE(zeile(QStringLiteral("KONTAKTDATEN"), QStringLiteral("KONTAKTDATEN_ID"), kontaktId), kdVorher);
        PRUEFE_MELDUNGEN(m);
    }

    // Escape closes nothing; "F3 Abbruch" closes and stores nothing.
    void abbrechen()
    {
        SkriptMeldungen m;
        const QString id = mitarbeiter(QStringLiteral("geheim"));
        bool offenNachEscape = false;

        const Lauf l = lauf([&](TFPW_Wechsel* f) {
            eintippen(f, QStringLiteral("geheim"), QStringLiteral("neu1"), QStringLiteral("neu1"));
            // Escape in an edit is recorded before the cancel click, because that click would
            // close the dialog anyway.
            QTest::keyClick(feld(f, "edPW_neu"), Qt::Key_Escape);
            offenNachEscape = f->isVisible();
            QTest::mouseClick(knopf(f, "btnAbbruch"), Qt::LeftButton);
        });

        QVERIFY(offenNachEscape);
        // "F3 Abbruch" closes the dialog, frees it and leaves the stored password as it was.
        QVERIFY(!l.offen);
        QVERIFY(l.freigegeben);
        QVERIFY(!l.notizSichtbar);
        QCOMPARE(passwortVon(id), textDigest(QStringLiteral("geheim")));
        PRUEFE_MELDUNGEN(m);
    }
};

// QTEST_MAIN supplies main(); the moc include after it is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TstTFPW_Wechsel)
#include "tst_tfpw_wechsel.moc"
