/*
 * Tests the TFLogin login window end to end against a test database. initTestCase first builds
 * employee rows that differ in lock flag, inactive flags and stored password digest. Each test
 * then drives the window through a callback given to lauf and records the window's state from
 * inside that callback. Message boxes the window raises are captured by a SkriptMeldungen, with
 * one scripted Ok queued for each box a test expects, and beschreibung turns every captured box
 * into one string so that expected and actual lists compare directly. The outcome is read from the
 * global User and FLogin after each run, and init resets User before every test.
 */
#include <QtTest>

#include <QLabel>
#include <memory>

#include "tests/access/Anmeldehilfe.h"
#include "platform/DbAbfrage.h"
#include "tests/support/EinstellungsOrdner.h"
#include "tests/support/Programmfixture.h"
#include "core/Benutzer.h"
#include "platform/Benutzername.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TFDM.h"
#include "access/TFLogin.h"
#include "tests/support/TestDatenbank.h"
#include "tests/support/Vergleichsdigest.h"

using namespace Anmeldehilfe;

namespace {

// Expected text for the box shown after rejected attempts, in the form beschreibung builds. Tests
// that fail three times still expect it to appear only once in total.
const QString kProblem = QStringLiteral("Box/Problem/Warnung: Unbekannter Benutzer und/oder Passwort falsch!\r\n\r\n"
                                        "Der Anmeldevorgang wird abgebrochen.");
// Expected text for a locked account: a Dialog of type Warnung, so it carries no title.
const QString kGesperrt = QStringLiteral("Dialog/Warnung: Der Benutzer wurde gesperrt!");


// What the user sees of a box: its form, caption or type, symbol and text.
QString beschreibung(const Meldungen::Anfrage& a)
{
    // Each form gets its own prefix, so a box with the right text but the wrong form, type or
    // symbol still fails the QCOMPARE.
    switch (a.form) {
    case Meldungen::Form::Einfach:
        return QStringLiteral("Einfach: ") + a.text;
    case Meldungen::Form::Dialog:
        // A Dialog is only told apart as Warnung or anything else, and its title is left out.
        return (a.typ == Meldungen::Typ::Warnung ? QStringLiteral("Dialog/Warnung: ")
                                                 : QStringLiteral("Dialog/anders: "))
            + a.text;
    case Meldungen::Form::Box:
        // A Box shows both title and symbol. A box titled "Problem" with the warning symbol and
        // text T gives "Box/Problem/Warnung: T", which is the shape of kProblem.
        return QStringLiteral("Box/%1/%2: ")
                   .arg(a.titel,
                        a.symbol == Meldungen::Symbol::Warnung ? QStringLiteral("Warnung")
                        : a.symbol == Meldungen::Symbol::Fehler ? QStringLiteral("Fehler")
                                                                : QStringLiteral("anders"))
            + a.text;
    }
    // Reached only for a form value outside the three cases. It yields an empty string, which
    // matches no expected entry because every expected entry has a prefix.
    return QString();
}

// Keeps the order of the boxes, so comparisons check the sequence as well as the contents.
QStringList beschreibungen(const SkriptMeldungen& m)
{
    QStringList l;
    for (const auto& a : m.boxen())
        l << beschreibung(a);
    return l;
}

}

class TstTFLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<Programmfixture> m_fx;
    // Created by einrichten. ohneVerbindungKeinFenster deletes and rewrites its Einstellungen.ini,
    // and later tests rely on that rewrite.
    std::unique_ptr<EinstellungsOrdner> m_ordner;
    // Keys are the schluessel argument, which differs from the login for the two doppelt rows.
    // Looking up an empty key gives an empty QString, which is what a failed login must leave in
    // User.Mitarbeiter_ID.
    QHash<QString, QString> m_id; // login name -> MITARBEITER_ID

    void mitarbeiter(const QString& schluessel, const QString& login, const QString& pwDigest,
                     const QString& gesperrt = QStringLiteral("N"), const QString& inaktiv = QStringLiteral("N"),
                     const QString& kontaktInaktiv = QStringLiteral("N"))
    {
        DbAbfrage q(FDM->MyCon);
        // MITARBEITER is fixed at "J" on every contact, and only INAKTIV varies with
        // kontaktInaktiv.
        q.setSQL(QStringLiteral("INSERT INTO KONTAKTDATEN (VORNAME, NACHNAME, TEL_G1, EMAIL_G, INAKTIV, MITARBEITER)"
                                " VALUES (:V, :N, :T, :E, :I, \"J\")"));
        q.setText(QStringLiteral("V"), QStringLiteral("Vor") + schluessel);
        q.setText(QStringLiteral("N"), QStringLiteral("Nach") + schluessel);
        q.setText(QStringLiteral("T"), QStringLiteral("040 ") + schluessel);
        q.setText(QStringLiteral("E"), schluessel + QStringLiteral("@firma.de"));
        q.setText(QStringLiteral("I"), kontaktInaktiv);
        q.execute();
        // The same query object is reused with new SQL. Flags are passed as "J" or "N" text.
        q.setSQL(QStringLiteral("INSERT INTO MITARBEITER (KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT,"
                                " GESPERRT, INAKTIV, RUFNAME, SACHBEARBEITERNAME)"
                                " VALUES (LAST_INSERT_ID(), :P, :L, :W, :G, :I, :R, :S)"));
        q.setText(QStringLiteral("P"), QStringLiteral("P-") + schluessel);
        q.setText(QStringLiteral("L"), login);
        q.setText(QStringLiteral("W"), pwDigest);
        q.setText(QStringLiteral("G"), gesperrt);
        q.setText(QStringLiteral("I"), inaktiv);
        q.setText(QStringLiteral("R"), QStringLiteral("Ruf") + schluessel);
        q.setText(QStringLiteral("S"), QStringLiteral("SB") + schluessel);
        q.execute();
        // Taken after the MITARBEITER insert and stored as the id the tests compare with
        // User.Mitarbeiter_ID.
        m_id.insert(schluessel, TestDatenbank::wert(QStringLiteral("SELECT LAST_INSERT_ID()")));
    }

private slots:
    void initTestCase()
    {
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("tflogin"));
        m_ordner = einrichten();

        // The only row whose password differs from its login name. It is used for the success,
        // wrong-case and user-switch cases.
        mitarbeiter(QStringLiteral("anna"), QStringLiteral("anna"), digest("geheim"));
        mitarbeiter(QStringLiteral("carl"), QStringLiteral("carl"), digest("carl"));
        // The fourth argument sets GESPERRT to "J", so this account is locked.
        mitarbeiter(QStringLiteral("bert"), QStringLiteral("bert"), digest("bert"), QStringLiteral("J"));
        // Two rows share the login "doppelt" with the same password. einLauf expects this login to
        // be rejected as one failed attempt.
        mitarbeiter(QStringLiteral("doppelt1"), QStringLiteral("doppelt"), digest("doppelt"));
        mitarbeiter(QStringLiteral("doppelt2"), QStringLiteral("doppelt"), digest("doppelt"));
        // The stored digest is lower-cased. einLauf expects this login to be rejected, so digests
        // are compared with case.
        mitarbeiter(QStringLiteral("klein"), QStringLiteral("klein"), digest("klein").toLower());
        // "Grüße€" in Windows-1252.
        mitarbeiter(QStringLiteral("umlaut"), QStringLiteral("umlaut"), digest("Gr\xFC\xDF" "e\x80"));
        // Only the employee row is inactive here, and einLauf expects the login to be rejected.
        mitarbeiter(QStringLiteral("weg"), QStringLiteral("weg"), digest("weg"), QStringLiteral("N"), QStringLiteral("J"));
        // Only the contact row is inactive here, and einLauf expects the login to succeed.
        mitarbeiter(QStringLiteral("kontaktweg"), QStringLiteral("kontaktweg"), digest("kw"), QStringLiteral("N"),
                    QStringLiteral("N"), QStringLiteral("J"));
    }

    void cleanupTestCase()
    {
        // Released in reverse order of creation.
        m_ordner.reset();
        m_fx.reset();
    }

    // Each test starts from rUser(), so outcomes of an earlier test do not carry over through
    // User.
    void init() { User = rUser(); }

    // QtTest runs this after every test function, including ones whose checks failed.
    void cleanup() { Modalhelfer_aufraeumen(); }

    // Each row gives a login, a password and a way of submitting them, plus the expected signed-in
    // key, failure counter and box texts. A success expects counter 0, and a first rejection
    // expects 1.
    void einLauf_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<int>("weg");
        QTest::addColumn<QString>("angemeldet"); // employee signed in, or empty
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<QStringList>("boxen");

        QTest::newRow("richtig, Klick") << "anna" << "geheim" << int(Klick) << "anna" << 0 << QStringList();
        QTest::newRow("Enter im Passwortfeld") << "anna" << "geheim" << int(EnterImPasswort) << "anna" << 0 << QStringList();
        QTest::newRow("Enter im Namensfeld") << "anna" << "geheim" << int(EnterImNamen) << "anna" << 0 << QStringList();
        // An unknown name counts as a failed attempt, the same as a wrong password.
        QTest::newRow("unbekannter Name") << "niemand" << "geheim" << int(Klick) << "" << 1 << QStringList();
        // Differs from the stored password only in case, and is rejected.
        QTest::newRow("falsches Passwort") << "anna" << "Geheim" << int(EnterImPasswort) << "" << 1 << QStringList();
        QTest::newRow("leeres Passwort") << "anna" << "" << int(Klick) << "" << 1 << QStringList();
        QTest::newRow("Name mit Zeilen doppelt") << "doppelt" << "doppelt" << int(Klick) << "" << 1 << QStringList();
        QTest::newRow("Digest in Kleinbuchstaben") << "klein" << "klein" << int(Klick) << "" << 1 << QStringList();
        // Typed as Unicode, it must match the digest built from the Windows-1252 bytes in
        // initTestCase.
        QTest::newRow("Umlaute und Euro") << "umlaut" << QStringLiteral("Grüße€") << int(Klick) << "umlaut" << 0
                                          << QStringList();
        QTest::newRow("Mitarbeiter gelöscht") << "weg" << "weg" << int(Klick) << "" << 1 << QStringList();
        QTest::newRow("nur Kontakt inaktiv") << "kontaktweg" << "kw" << int(Klick) << "kontaktweg" << 0 << QStringList();
        // The locked account shows one Dialog box with the right password. The counter value it
        // expects also makes nochOffen false, because it is not below 3.
        QTest::newRow("gesperrt, richtiges Passwort") << "bert" << "bert" << int(Klick) << "" << 31
                                                      << QStringList{kGesperrt};
    }

    void einLauf()
    {
        QFETCH(QString, login);
        QFETCH(QString, passwort);
        QFETCH(int, weg);
        QFETCH(QString, angemeldet);
        QFETCH(int, fehlversuche);
        QFETCH(QStringList, boxen);
        SkriptMeldungen m;
        // One Ok is queued per expected box, so rows without boxes queue nothing.
        for (int i = 0; i < boxen.size(); ++i)
            m.antworte(Meldungen::Ok);

        bool nochOffen = true;
        const bool ergebnis = lauf([&](TFLogin* f) {
            versuchen(f, login, passwort, Weg(weg));
            // Read inside the callback while the run is still going. After lauf returns, the
            // window must be hidden in every row.
            nochOffen = f->isVisible();
        });

        QCOMPARE(ergebnis, !angemeldet.isEmpty());
        QCOMPARE(User.Login_erlaubt, ergebnis);
        // For a failed row, angemeldet is empty and m_id.value gives an empty QString, so
        // Mitarbeiter_ID must stay empty.
        QCOMPARE(User.Mitarbeiter_ID, m_id.value(angemeldet));
        QCOMPARE(FLogin->iZaehler_Fehlversuch, fehlversuche);
        // A locked account ends the run at once; a first failure leaves the window open.
        QCOMPARE(nochOffen, angemeldet.isEmpty() && fehlversuche < 3);
        QCOMPARE(beschreibungen(m), boxen);
        QVERIFY(!FLogin->isVisible());
        PRUEFE_MELDUNGEN(m);
    }

    void erfolgFuelltUser()
    {
        SkriptMeldungen m;
        // Non-default values set up front show that success clears PW_falsch but leaves PW_neu_MD5
        // and PW_aendern untouched.
        User.PW_Neu_MD5 = QStringLiteral("unberuehrt");
        User.PW_aendern = true;
        User.PW_falsch = true;
        // The collation finds the row; User keeps the name as typed.
        QVERIFY(lauf([](TFLogin* f) { versuchen(f, QStringLiteral("ANNA"), QStringLiteral("geheim")); }));
        QCOMPARE(User.Mitarbeiter_ID, m_id.value(QStringLiteral("anna")));
        QCOMPARE(User.Loginname, QStringLiteral("ANNA"));
        QCOMPARE(User.PersNr, QStringLiteral("P-anna"));
        QCOMPARE(User.Sachbearbeitername, QStringLiteral("SBanna"));
        QCOMPARE(User.Rufname, QStringLiteral("Rufanna"));
        QCOMPARE(User.Vorname_Nachname, QStringLiteral("Voranna Nachanna"));
        QCOMPARE(User.TelefonNr, QStringLiteral("040 anna"));
        QCOMPARE(User.EMail, QStringLiteral("anna@firma.de"));
        QVERIFY(User.Login_erlaubt && User.Eingeloggt);
        QVERIFY(!User.Login_Abbruch && !User.Gesperrt && !User.PW_falsch);
        QCOMPARE(User.PC_Name, QString());
        QCOMPARE(User.PW_Neu_MD5, QStringLiteral("unberuehrt"));
        QVERIFY(User.PW_aendern);
        // After success, the password field has been emptied.
        QCOMPARE(edPasswort(FLogin)->text(), QString());
        PRUEFE_MELDUNGEN(m);
    }

    void dreiFehlversucheBeendenDenLauf()
    {
        SkriptMeldungen m;
        // One Ok covers all three attempts, because kProblem is expected only once.
        m.antworte(Meldungen::Ok);
        QList<int> zaehler;
        QList<bool> offen;
        const bool ergebnis = lauf([&](TFLogin* f) {
            for (int i = 0; i < 3; ++i) {
                // The second attempt is submitted with Enter in the password field, the others
                // with a click.
                versuchen(f, QStringLiteral("niemand"), QStringLiteral("x"), i == 1 ? EnterImPasswort : Klick);
                zaehler << f->iZaehler_Fehlversuch;
                offen << f->isVisible();
            }
        });
        QVERIFY(!ergebnis);
        QCOMPARE(zaehler, (QList<int>{1, 2, 3}));
        // The window stays visible after the first two failures and hides on the third.
        QCOMPARE(offen, (QList<bool>{true, true, false}));
        QCOMPARE(beschreibungen(m), QStringList{kProblem});
        QVERIFY(!User.Login_erlaubt);
        QVERIFY(User.Login_Abbruch);
        PRUEFE_MELDUNGEN(m);
    }

    void enterWaehrendDerWartezeitTutNichts()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        QList<int> zaehler;
        const bool ergebnis = lauf([&](TFLogin* f) {
            // Every blink tick falls into the wait after a failure.
            const auto c = connect(f->Timer_Error, &QTimer::timeout, f, [f]() {
                QTest::keyClick(edPasswort(f), Qt::Key_Return);
                sbOK(f)->click();
            });
            for (int i = 0; i < 3; ++i) {
                versuchen(f, QStringLiteral("anna"), QStringLiteral("falsch"));
                zaehler << f->iZaehler_Fehlversuch;
            }
            // Disconnected before the callback returns, so the lambda holding f cannot fire in
            // later tests.
            disconnect(c);
        });
        QVERIFY(!ergebnis);
        QCOMPARE(zaehler, (QList<int>{1, 2, 3}));
        QCOMPARE(beschreibungen(m), QStringList{kProblem});
        PRUEFE_MELDUNGEN(m);
    }

    void abbrechenWaehrendDerWartezeit()
    {
        SkriptMeldungen m;
        const bool ergebnis = lauf([&](TFLogin* f) {
            // Cancelling during the wait ends the run after one failure. No answer is queued,
            // because no box is expected.
            const auto c = connect(f->Timer_Error, &QTimer::timeout, f,
                                   [f]() { QTest::mouseClick(sbAbbruch(f), Qt::LeftButton); });
            versuchen(f, QStringLiteral("anna"), QStringLiteral("falsch"));
            disconnect(c);
        });
        QVERIFY(!ergebnis);
        QCOMPARE(FLogin->iZaehler_Fehlversuch, 1);
        QVERIFY(User.Login_Abbruch);
        QVERIFY(!FLogin->isVisible());
        PRUEFE_MELDUNGEN(m);
    }

    void blinkenOhneVerstecken()
    {
        SkriptMeldungen m;
        QList<qreal> deckkraft;
        QList<bool> sichtbar;
        qreal ruhe = 0;
        lauf([&](TFLogin* f) {
            ruhe = f->windowOpacity();
            const auto c = connect(f->Timer_Error, &QTimer::timeout, f, [&, f]() {
                deckkraft << f->windowOpacity();
                sichtbar << f->isVisible();
            });
            versuchen(f, QStringLiteral("niemand"), QStringLiteral("x"));
            // Spins the event loop until five blink ticks have been recorded, or until the QtTest
            // timeout.
            QTRY_COMPARE(deckkraft.size(), 5);
            disconnect(c);
        });
        // The window stays visible on every tick, so blinking only changes opacity.
        QCOMPARE(sichtbar, QList<bool>(5, true));
        // Ticks 0 and 2 are fully transparent, while ticks 1, 3 and 4 are back at the resting
        // opacity.
        QCOMPARE(deckkraft.at(0), 0.0);
        QCOMPARE(deckkraft.at(2), 0.0);
        // Alpha blending 235 of 255 at rest, and again after every blink.
        QVERIFY(qAbs(ruhe - 235.0 / 255.0) < 0.005);
        QCOMPARE(deckkraft.at(1), ruhe);
        QCOMPARE(deckkraft.at(3), ruhe);
        QCOMPARE(deckkraft.at(4), ruhe);
        PRUEFE_MELDUNGEN(m);
    }

    void schliessenUndEscapeTunNichts()
    {
        SkriptMeldungen m;
        QList<bool> offen;
        const bool ergebnis = lauf([&](TFLogin* f) {
            // close() returns false when the close is refused. The value is negated, so true means
            // the window is still open.
            offen << !f->close();
            offen << f->isVisible();
            QTest::keyClick(edUsername(f), Qt::Key_Escape);
            // Escape is tried both in the name field and on the window itself.
            QTest::keyClick(f, Qt::Key_Escape);
            offen << f->isVisible();
            versuchen(f, QStringLiteral("anna"), QStringLiteral("geheim"));
            offen << f->isVisible();
        });
        QVERIFY(ergebnis);
        // Only the successful login in the fourth step hides the window.
        QCOMPARE(offen, (QList<bool>{true, true, true, false}));
        PRUEFE_MELDUNGEN(m);
    }

    void zweiAnmeldungenNacheinander()
    {
        SkriptMeldungen m;
        QStringList vorbelegt;
        QStringList passwortVorher;
        QList<int> zaehlerVorher;
        // Records the state at the start of each run. Both runs must begin with the Windows user
        // name filled in, an empty password and counter 0, even though the first run had a failed
        // attempt.
        const auto beginn = [&](TFLogin* f) {
            vorbelegt << edUsername(f)->text();
            passwortVorher << edPasswort(f)->text();
            zaehlerVorher << f->iZaehler_Fehlversuch;
        };
        QVERIFY(lauf([&](TFLogin* f) {
            beginn(f);
            versuchen(f, QStringLiteral("anna"), QStringLiteral("falsch"));
            // A failed attempt followed by the right one in the same run still succeeds.
            versuchen(f, QStringLiteral("anna"), QStringLiteral("geheim"));
        }));
        QCOMPARE(User.Mitarbeiter_ID, m_id.value(QStringLiteral("anna")));
        // "Benutzer wechseln"
        QVERIFY(lauf([&](TFLogin* f) {
            beginn(f);
            versuchen(f, QStringLiteral("carl"), QStringLiteral("carl"), EnterImPasswort);
        }));
        QCOMPARE(User.Mitarbeiter_ID, m_id.value(QStringLiteral("carl")));
        QCOMPARE(User.Loginname, QStringLiteral("carl"));
        QCOMPARE(vorbelegt, QStringList(2, Windows_Benutzername()));
        QCOMPARE(passwortVorher, QStringList(2, QString()));
        QCOMPARE(zaehlerVorher, (QList<int>{0, 0}));
        PRUEFE_MELDUNGEN(m);
    }

    void gescheiterterWechselBehaeltBenutzer()
    {
        SkriptMeldungen m;
        // One Ok for the single problem box that the second run raises over its three failures.
        m.antworte(Meldungen::Ok);
        QVERIFY(lauf([](TFLogin* f) { versuchen(f, QStringLiteral("anna"), QStringLiteral("geheim")); }));
        const QString id = m_id.value(QStringLiteral("anna"));
        QVERIFY(!lauf([](TFLogin* f) {
            for (int i = 0; i < 3; ++i)
                versuchen(f, QStringLiteral("carl"), QStringLiteral("falsch"));
        }));
        // The failed switch keeps anna's id and names but clears Login_erlaubt.
        QCOMPARE(User.Mitarbeiter_ID, id);
        QCOMPARE(User.Vorname_Nachname, QStringLiteral("Voranna Nachanna"));
        QCOMPARE(User.Loginname, QStringLiteral("anna"));
        QVERIFY(!User.Login_erlaubt);
        QVERIFY(User.Login_Abbruch);
        QCOMPARE(beschreibungen(m), QStringList{kProblem});
        PRUEFE_MELDUNGEN(m);
    }

    void datenbankfehlerLaesstFensterOffen()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        // Makes MITARBEITER unavailable for the run. It is restored before any check below, so an
        // early return from a failed QVERIFY cannot leave the table missing.
        TestDatenbank::OhneTabelle weg(QStringLiteral("MITARBEITER"));
        bool offen = false;
        const bool ergebnis = lauf([&](TFLogin* f) {
            versuchen(f, QStringLiteral("anna"), QStringLiteral("geheim"));
            offen = f->isVisible();
        });
        weg.zurueck();
        QVERIFY(offen);
        QVERIFY(!ergebnis);
        // A database error is not counted as a failed attempt, and the window stays open for
        // another try.
        QCOMPARE(FLogin->iZaehler_Fehlversuch, 0);
        QCOMPARE(m.boxen().size(), 1);
        QCOMPARE(m.boxen().at(0).symbol, Meldungen::Symbol::Fehler);
        // On failure, the actual box text is printed.
        QVERIFY2(m.boxen().at(0).text.contains(QStringLiteral("MITARBEITER")), qPrintable(m.boxen().at(0).text));
        PRUEFE_MELDUNGEN(m);
    }

    void ohneVerbindungKeinFenster()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        m.antworte(Meldungen::Ok);
        // A seeded id shows that a failed start leaves the previous User untouched.
        User.Mitarbeiter_ID = QStringLiteral("77");
        User.Login_erlaubt = true;
        // Deleting the ini file and clearing Ini_gelesen forces Start to read the settings again,
        // and that read fails.
        m_ordner->entferne(QStringLiteral("Einstellungen.ini"));
        Ini_gelesen = false;
        // Start returns on its own: the window was never run modally.
        const bool ergebnis = FLogin->Start();
        // The settings are rewritten right after Start, before any check can return early, so
        // later tests have a connection again.
        m_ordner->schreibeEinstellungen(m_ordner->testVerbindung());

        QVERIFY(!ergebnis);
        QVERIFY(!FLogin->isVisible());
        QCOMPARE(User.Mitarbeiter_ID, QStringLiteral("77"));
        // Two boxes in order, the ini read error and then the connection error, each answered by
        // one of the queued Oks.
        QCOMPARE(beschreibungen(m),
                 (QStringList{QStringLiteral("Einfach: Fehler beim einlesen der Daten aus der Datei Einstellungen.ini!"
                                             "\r\n\r\nDas Programm wird nach dem dritten Fehlversuch vorsorglich beendet."),
                              QStringLiteral("Einfach: Es konnte keine Verbindung mit der Datenbank hergestellt werden."
                                             "\r\n\r\nBitte versuchen Sie es in ein paar Minuten nochmals oder "
                                             "verständigen Sie einen Administrator!")}));
        PRUEFE_MELDUNGEN(m);
    }

    // What the user sees of the window: caption, size, captions of the
    // fields and the lamp, and "*" for every typed password character.
    void aussehen()
    {
        SkriptMeldungen m;
        QString titel;
        QSize groesse;
        QStringList beschriftungen;
        QString passwort;
        Qt::WindowFlags flags;
        // No attempt is made, so lauf is expected to return false.
        QVERIFY(!lauf([&](TFLogin* f) {
            titel = f->windowTitle();
            groesse = f->size();
            for (const char* n : {"lblUsername", "lblPasswort", "Label1"})
                beschriftungen << f->findChild<QLabel*>(QLatin1String(n))->text();
            // "geheimä" has seven characters including ä, so seven asterisks are expected.
            tippen(edPasswort(f), QStringLiteral("geheimä"));
            passwort = edPasswort(f)->displayText();
            flags = f->windowFlags();
        }));
        QCOMPARE(titel, QStringLiteral("Login"));
        QCOMPARE(groesse, QSize(406, 166));
        QCOMPARE(beschriftungen, (QStringList{"Benutzername", "Passwort", "DB-Status"}));
        QCOMPARE(passwort, QStringLiteral("*******"));
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        PRUEFE_MELDUNGEN(m);
    }

    // The focus timer: every 50 ms; at its fifth tick (250 ms after the
    // start) it stops and leaves the focus on the login name, also when
    // the user has moved it to the password before.
    void fokusNachDemFuenftenTakt()
    {
        SkriptMeldungen m;
        QStringList fokusJeTakt;
        bool laeuftDanach = true;
        int intervall = 0;
        lauf([&](TFLogin* f) {
            intervall = f->Timer_Focus->interval();
            QVERIFY(f->Timer_Focus->isActive());
            edPasswort(f)->setFocus();
            const auto c = connect(f->Timer_Focus, &QTimer::timeout, f, [&, f]() {
                // Records the tick number together with the name of the widget that has focus at
                // that tick.
                fokusJeTakt << QStringLiteral("%1:%2").arg(f->iTimer_Focus).arg(
                    f->focusWidget() ? f->focusWidget()->objectName() : QString());
                // The user moves the focus again between the ticks.
                if (f->iTimer_Focus < 5)
                    edPasswort(f)->setFocus();
            });
            // Waits in the event loop until the timer has stopped by itself.
            QTRY_VERIFY(!f->Timer_Focus->isActive());
            laeuftDanach = f->Timer_Focus->isActive();
            disconnect(c);
        });
        QCOMPARE(intervall, 50);
        // The first four ticks see edPasswort, because the lambda puts the focus back there. Only
        // the fifth ends on edUsername.
        QCOMPARE(fokusJeTakt, (QStringList{"1:edPasswort", "2:edPasswort", "3:edPasswort", "4:edPasswort",
                                            "5:edUsername"}));
        QVERIFY(!laeuftDanach);
        PRUEFE_MELDUNGEN(m);
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TstTFLogin)
#include "tst_tflogin.moc"
