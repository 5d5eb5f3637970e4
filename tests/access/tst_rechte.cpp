/*
 * Exercises the rights check Rechte_pruefen and the two rights classes TFS_Benutzerrechte and
 * TFS_Gruppenrechte against a test database. initTestCase builds the fixture once and inserts two
 * groups with one employee each: an active group (INAKTIV "N") and a group marked deleted (INAKTIV
 * "J"). Before every test, init empties ZUGRIFFSRECHTE and points the global User at the active
 * group's employee. Each test inserts rights rows through rechtezeile, calls the code under test
 * and compares its result, the stored rows and the messages a SkriptMeldungen recorded. Each
 * message becomes one string through beschreibung, so a whole sequence compares as one
 * QStringList, and each expected message needs an answer queued with antworte before the call.
 */
#include <QtTest>

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "core/Benutzer.h"
#include "access/Rechte_pruefen.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TFDM.h"
#include "access/TFS_Benutzerrechte.h"
#include "access/TFS_Gruppenrechte.h"
#include "tests/support/TestDatenbank.h"

using TestDatenbank::einfuegen;

namespace {

// Expected description of the denial dialog for one module and submodule, in the form beschreibung
// gives an information dialog. The "\r\n" breaks and the spaces after "Modul:" must match the
// shown text exactly.
QString ablehnung(const QString& modul, const QString& submodul)
{
    return QStringLiteral("Dialog/Information: Sie besitzen nicht die erforderlichen Rechte, um dieses Modul zu "
                          "starten!\r\n\r\nModul:        %1\r\nSubModul: %2")
        .arg(modul, submodul);
}

// Expected description of the error box shown when no rights row could be loaded. The tests build
// the code from a prefix plus module and submodule: "FSBR1/200/002" comes from Rechte_pruefen and
// "FSGR1/000/002" from TFS_Gruppenrechte::Einlesen.
QString ladefehler(const QString& code)
{
    return QStringLiteral("Box/Problem/Fehler: Es konnten keine Benutzerrechte geladen werden,\r"
                          "bitte informieren Sie einen Administrator!\r\r\rErrorcode: ")
        + code;
}

// Folds form, type, title, symbol and text of a request into one string, so comparing strings also
// checks the kind of message. An information dialog gives "Dialog/Information: text". Any box
// gives "Box/<title>/Fehler: text" or "Box/<title>/anders: text" by its symbol; for example, a box
// titled "Problem" with the error symbol gives "Box/Problem/Fehler: ...". Anything else falls to
// "anders: text", which never equals an expected entry.
QString beschreibung(const Meldungen::Anfrage& a)
{
    if (a.form == Meldungen::Form::Dialog && a.typ == Meldungen::Typ::Information)
        return QStringLiteral("Dialog/Information: ") + a.text;
    if (a.form == Meldungen::Form::Box)
        return QStringLiteral("Box/%1/%2: ")
                   .arg(a.titel, a.symbol == Meldungen::Symbol::Fehler ? QStringLiteral("Fehler")
                                                                       : QStringLiteral("anders"))
            + a.text;
    return QStringLiteral("anders: ") + a.text;
}

// Descriptions of all recorded requests, in the order they were made.
QStringList beschreibungen(const SkriptMeldungen& m)
{
    QStringList l;
    for (const auto& a : m.boxen())
        l << beschreibung(a);
    return l;
}

// Inserts one ZUGRIFFSRECHTE row for the group and returns what Programmfixture::rechtAnlegen
// returns; lesenUndSpeichernNehmenDieErsteZeile uses that as the row's ZUGRIFFSRECHTE_ID. The
// forwarded order is user value, button flags, then WERT1, unlike this function's parameters.
// wert1 defaults to empty and button to 0.
QString rechtezeile(const QString& modul, const QString& submodul, const QString& gruppe, int user,
                    const QString& wert1 = QString(), int button = 0)
{
    return Programmfixture::rechtAnlegen(gruppe, {modul, submodul, user, button, wert1});
}

}

class TstRechte : public QObject {
    Q_OBJECT
    std::unique_ptr<Programmfixture> m_fx;
    QString m_gruppe;          // a group in use
    QString m_gruppeGeloescht; // a group marked deleted
    QString m_ma;              // employee of m_gruppe
    QString m_maGeloescht;     // employee of the deleted group

    // Inserts an employee into the given group and returns einfuegen's result, which is used as a
    // Mitarbeiter_ID. Both employees share the login name "x".
    QString mitarbeiter(const QString& gruppe)
    {
        return einfuegen(QStringLiteral("INSERT INTO MITARBEITER (LOGINNAME, BENUTZERGRUPPE_ID) VALUES (:L, :G)"),
                         {{QStringLiteral("L"), QStringLiteral("x")}, {QStringLiteral("G"), gruppe}});
    }

private slots:
    // Runs once before all tests. Both groups get POSITION 5, which klonen expects to find again
    // in the copy ("Kopie|N|5"). The deleted group's "J" is what makes the "Gruppe gelöscht" row
    // of pruefen fail to load.
    void initTestCase()
    {
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("rechte"));
        const QString gruppe = QStringLiteral("INSERT INTO BENUTZERGRUPPEN (BENUTZERGRUPPE, INAKTIV, POSITION)"
                                              " VALUES (:N, :I, 5)");
        m_gruppe = einfuegen(gruppe, {{QStringLiteral("N"), QStringLiteral("Verwaltung")}, {QStringLiteral("I"), "N"}});
        m_gruppeGeloescht = einfuegen(gruppe, {{QStringLiteral("N"), QStringLiteral("Alt")}, {QStringLiteral("I"), "J"}});
        m_ma = mitarbeiter(m_gruppe);
        m_maGeloescht = mitarbeiter(m_gruppeGeloescht);
    }

    void cleanupTestCase() { m_fx.reset(); }

    // Runs before every test and every data row. Emptying ZUGRIFFSRECHTE keeps one test's rows
    // from answering another test's lookup. Replacing User with a fresh rUser drops anything a
    // test set on it, such as the sign-in of fixtureMeldetMitRechtenAn, before the active group's
    // employee is set again.
    void init()
    {
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM ZUGRIFFSRECHTE"));
        User = rUser();
        User.Mitarbeiter_ID = m_ma;
    }

    // One row per case of Rechte_pruefen. user is the USER value of the row inserted for the
    // employee's group and mindest is the minimum passed in. zugriff is the expected result, wert
    // what the call writes through its out pointer, and boxen the expected messages in order.
    void pruefen_data()
    {
        QTest::addColumn<bool>("gruppeGeloescht");
        QTest::addColumn<int>("user"); // -1: no row
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("submodul");
        QTest::addColumn<int>("mindest");
        QTest::addColumn<bool>("zugriff");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QStringList>("boxen");

        // 64 against a minimum of 128 is refused with the denial dialog, yet 64 is still reported
        // as read. The same 64 passes a minimum of 64 in the next row, and 192 passes 128 and is
        // reported whole.
        QTest::newRow("64, Benutzergruppen verlangen 128")
            << false << 64 << "100" << "001" << 128 << false << 64 << QStringList{ablehnung("100", "001")};
        QTest::newRow("64, Benutzerrechte verlangen 64") << false << 64 << "100" << "003" << 64 << true << 64 << QStringList();
        QTest::newRow("192, Vollzugriff und Admin") << false << 192 << "100" << "001" << 128 << true << 192 << QStringList();
        // A USER of 1 meets a minimum of 1. A USER of 0 does not, so it is refused with the dialog
        // and reported as 0.
        QTest::newRow("1 öffnet den Debitor, Speichern verlangt 64")
            << false << 1 << "200" << "011" << 1 << true << 1 << QStringList();
        QTest::newRow("0 öffnet den Debitor nicht")
            << false << 0 << "200" << "011" << 1 << false << 0 << QStringList{ablehnung("200", "011")};
        // 256 is bit 8 alone. Only bits 0 to 7 are used, so the value read is 0 and fails a
        // minimum of 64.
        QTest::newRow("256: nur Bits 0 bis 7 zählen")
            << false << 256 << "000" << "002" << 64 << false << 0 << QStringList{ablehnung("000", "002")};
        // Even a full 255 row is not read for a group marked deleted: the load error comes first,
        // then the denial, and 0 is reported. With no row at all the same two messages follow; the
        // last row spells them out in full.
        QTest::newRow("Gruppe gelöscht") << true << 255 << "200" << "002" << 64 << false << 0
                                         << QStringList{ladefehler("FSBR1/200/002"), ablehnung("200", "002")};
        QTest::newRow("keine Zeile") << false << -1 << "200" << "001" << 64 << false << 0
                                     << QStringList{QStringLiteral("Box/Problem/Fehler: Es konnten keine Benutzerrechte "
                                                                   "geladen werden,\rbitte informieren Sie einen "
                                                                   "Administrator!\r\r\rErrorcode: FSBR1/200/001"),
                                                    QStringLiteral("Dialog/Information: Sie besitzen nicht die "
                                                                   "erforderlichen Rechte, um dieses Modul zu starten!"
                                                                   "\r\n\r\nModul:        200\r\nSubModul: 001")};
    }

    // Queues one Ok per expected message, so each box and dialog the check raises gets an answer.
    // The employee switches together with the group, since the row is looked up through the
    // employee's group. gelesen starts at -1, so the rows that expect 0 also prove that the value
    // is written when access is refused.
    void pruefen()
    {
        QFETCH(bool, gruppeGeloescht);
        QFETCH(int, user);
        QFETCH(QString, modul);
        QFETCH(QString, submodul);
        QFETCH(int, mindest);
        QFETCH(bool, zugriff);
        QFETCH(int, wert);
        QFETCH(QStringList, boxen);
        SkriptMeldungen m;
        for (int i = 0; i < boxen.size(); ++i)
            m.antworte(Meldungen::Ok);
        const QString gruppe = gruppeGeloescht ? m_gruppeGeloescht : m_gruppe;
        User.Mitarbeiter_ID = gruppeGeloescht ? m_maGeloescht : m_ma;
        if (user >= 0)
            rechtezeile(modul, submodul, gruppe, user);
        // Another group's row for the same key never counts.
        rechtezeile(modul, submodul, QStringLiteral("1"), 255);

        int gelesen = -1;
        QCOMPARE(Rechte_pruefen(modul, submodul, mindest, &gelesen), zugriff);
        QCOMPARE(gelesen, wert);
        QCOMPARE(beschreibungen(m), boxen);
        PRUEFE_MELDUNGEN(m);
    }

    // An employee id with no MITARBEITER row is refused, although the active group holds 255 for
    // the key. The load error with code FSBR1/100/003 comes first, then the denial dialog, and
    // each takes one of the two queued Ok answers.
    void unbekannterMitarbeiterWirdAbgewiesen()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        m.antworte(Meldungen::Ok);
        rechtezeile(QStringLiteral("100"), QStringLiteral("003"), m_gruppe, 255);
        User.Mitarbeiter_ID = QStringLiteral("999999");
        QVERIFY(!Rechte_pruefen(QStringLiteral("100"), QStringLiteral("003"), 64));
        QCOMPARE(beschreibungen(m), (QStringList{ladefehler("FSBR1/100/003"), ablehnung("100", "003")}));
        PRUEFE_MELDUNGEN(m);
    }

    // Takes ZUGRIFFSRECHTE away during the call, to show that a failing query counts as no access.
    // The result is stored and zurueck is called before any check, because a failing check returns
    // from the function. Two messages are expected: an error box whose text names the table, then
    // the denial dialog.
    void datenbankfehlerGiltAlsAbgewiesen()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        m.antworte(Meldungen::Ok);
        TestDatenbank::OhneTabelle weg(QStringLiteral("ZUGRIFFSRECHTE"));
        const bool zugriff = Rechte_pruefen(QStringLiteral("100"), QStringLiteral("003"), 64);
        weg.zurueck();
        QVERIFY(!zugriff);
        QCOMPARE(m.boxen().size(), 2);
        QCOMPARE(m.boxen().at(0).symbol, Meldungen::Symbol::Fehler);
        QVERIFY2(m.boxen().at(0).text.contains(QStringLiteral("ZUGRIFFSRECHTE")), qPrintable(m.boxen().at(0).text));
        QCOMPARE(beschreibung(m.boxen().at(1)), ablehnung("100", "003"));
        PRUEFE_MELDUNGEN(m);
    }

    // One row with USER 65 (bits 0 and 6), BUTTON 5 (bits 0 and 2) and a 25-letter WERT1. The
    // flags come out bit by bit and WERT1 is cut to its first 20 letters. The Ω stored in WERT2
    // comes back as "?" while "€" is kept, and the unset WERT8 is empty. No answer is queued, so
    // Einlesen must raise no message.
    void einlesenFuelltFlagsUndWerte()
    {
        SkriptMeldungen m;
        rechtezeile(QStringLiteral("200"), QStringLiteral("002"), m_gruppe, 65,
                    QStringLiteral("abcdefghijklmnopqrstuvwxy"), 5);
        // No WHERE is needed here, because init left the table empty and this row is the only one.
        TestDatenbank::ausfuehren(QStringLiteral("UPDATE ZUGRIFFSRECHTE SET WERT2_MAX = \"Ω€\""));
        TFS_Benutzerrechte r;
        r.Einlesen(QStringLiteral("200"), QStringLiteral("002"));
        QCOMPARE(r.GetUserRechte(), 65);
        QVERIFY(r.UsrFlags.Bits[0] && r.UsrFlags.Bits[6] && !r.UsrFlags.Bits[7]);
        QVERIFY(r.BtnFlags.Bits[0] && !r.BtnFlags.Bits[1] && r.BtnFlags.Bits[2]);
        QCOMPARE(r.FldWerte.Wert[1], QStringLiteral("abcdefghijklmnopqrst"));
        QCOMPARE(r.FldWerte.Wert[2], QStringLiteral("?€"));
        QCOMPARE(r.FldWerte.Wert[8], QString());
        PRUEFE_MELDUNGEN(m);
    }

    // The rows show BinToInt reading the text from the left as base 2, doubling the sum and adding
    // each digit. "1000" gives 8, "" gives 0, and "21" gives 2*2+1 = 5, since a digit above 1 is
    // not refused. The sum behaves as a 32-bit int: a 1 followed by 31 zeros lands on the sign bit
    // and gives INT_MIN, and a 1 followed by 40 zeros is shifted out and gives 0. Of "1", 32
    // zeros, "1" only the last 1 is left. Letters, spaces and signs throw KonvertierungsFehler.
    void binToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<bool>("fehler"); // a conversion error is raised
        QTest::newRow("1000") << "1000" << qint64(8) << false;
        QTest::newRow("leer") << "" << qint64(0) << false;
        QTest::newRow("Vollzugriff") << "10000000" << qint64(128) << false;
        QTest::newRow("alle acht") << "11111111" << qint64(255) << false;
        QTest::newRow("Dezimalziffer") << "21" << qint64(5) << false;
        QTest::newRow("32 Stellen") << (QStringLiteral("1") + QString(31, QLatin1Char('0'))) << qint64(INT_MIN) << false;
        QTest::newRow("41 Stellen") << (QStringLiteral("1") + QString(40, QLatin1Char('0'))) << qint64(0) << false;
        QTest::newRow("34 Stellen") << (QStringLiteral("1") + QString(32, QLatin1Char('0')) + QStringLiteral("1"))
                                    << qint64(1) << false;
        QTest::newRow("Buchstabe") << "10a1" << qint64(0) << true;
        QTest::newRow("Leerzeichen") << " 1" << qint64(0) << true;
        QTest::newRow("Minus") << "-1" << qint64(0) << true;
    }

    // Texts that throw here must also throw from TFS_Gruppenrechte::SetUsrFlags, which reads the
    // same binary form. The result is widened to qint64 before comparing, so it can match the
    // INT_MIN row.
    void binToInt()
    {
        QFETCH(QString, text);
        QFETCH(qint64, wert);
        QFETCH(bool, fehler);
        if (fehler) {
            QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, TFS_Benutzerrechte::BinToInt(text));
            TFS_Gruppenrechte g;
            QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, g.SetUsrFlags(text));
        } else {
            QCOMPARE(qint64(TFS_Benutzerrechte::BinToInt(text)), wert);
        }
    }

    // A first Speichern for a key with no row inserts one, and SetUsrFlags reads "10000000" as
    // binary 128. A 25-character WERT1 is stored as its first 20. A second save for the same key
    // and group updates that row in place, keeping its ZUGRIFFSRECHTE_ID and a count of 1. It
    // writes each column from its own object, so BUTTON, set to 7 in between, goes back to 0,
    // WERT1 and WERT8 are emptied, and only WERT2 holds "zwei". Einlesen with the group then reads
    // 64 and "zwei" back.
    void speichernFuegtEinUndAendert()
    {
        SkriptMeldungen m;
        const QString g = m_gruppe;
        {
            TFS_Gruppenrechte s;
            s.SetUsrFlags(QStringLiteral("10000000"));
            QCOMPARE(s.wUsrFlags, 128);
            s.FldWerte.Wert[1] = QStringLiteral("1234567890123456789012345");
            s.FldWerte.Wert[8] = QStringLiteral("acht");
            s.Speichern(QStringLiteral("100"), QStringLiteral("002"), g);
        }
        const QString zeile = QStringLiteral("SELECT CONCAT_WS(\"|\", ZUGRIFFSRECHTE_ID, MODUL, SUBMODUL, "
                                             "BENUTZERGRUPPE_ID, USER_ID, `USER`, BUTTON, WERT1_MAX, WERT2_MAX, WERT8_MAX) "
                                             "FROM ZUGRIFFSRECHTE");
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM ZUGRIFFSRECHTE")), 1);
        const QString id = TestDatenbank::wert(QStringLiteral("SELECT ZUGRIFFSRECHTE_ID FROM ZUGRIFFSRECHTE"));
        QCOMPARE(TestDatenbank::wert(zeile),
                 QStringList({id, "100", "002", g, "0", "128", "0", "12345678901234567890", "", "acht"}).join('|'));

        TestDatenbank::ausfuehren(QStringLiteral("UPDATE ZUGRIFFSRECHTE SET BUTTON = 7"));
        {
            TFS_Gruppenrechte s;
            s.SetUsrFlags(QStringLiteral("01000000"));
            s.FldWerte.Wert[2] = QStringLiteral("zwei");
            s.Speichern(QStringLiteral("100"), QStringLiteral("002"), g);
        }
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM ZUGRIFFSRECHTE")), 1);
        QCOMPARE(TestDatenbank::wert(zeile), QStringList({id, "100", "002", g, "0", "64", "0", "", "zwei", ""}).join('|'));

        TFS_Gruppenrechte l;
        l.Einlesen(QStringLiteral("100"), QStringLiteral("002"), g);
        QCOMPARE(l.GetUserRechte(), 64);
        QCOMPARE(l.FldWerte.Wert[2], QStringLiteral("zwei"));
        PRUEFE_MELDUNGEN(m);
    }

    // Two rows exist for one key and group. Rechte_pruefen reads the row inserted first (USER 1),
    // so a minimum of 128 is refused. Speichern then updates that same row to 128 rather than
    // inserting, after which the check passes and the table still holds two rows.
    void lesenUndSpeichernNehmenDieErsteZeile()
    {
        SkriptMeldungen m;
        const QString erste = rechtezeile(QStringLiteral("100"), QStringLiteral("001"), m_gruppe, 1);
        rechtezeile(QStringLiteral("100"), QStringLiteral("001"), m_gruppe, 128);
        m.antworte(Meldungen::Ok);
        QVERIFY(!Rechte_pruefen(QStringLiteral("100"), QStringLiteral("001"), 128));
        QCOMPARE(beschreibungen(m), QStringList{ablehnung("100", "001")});

        TFS_Gruppenrechte s;
        s.SetUsrFlags(QStringLiteral("10000000"));
        s.Speichern(QStringLiteral("100"), QStringLiteral("001"), m_gruppe);
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT `USER` FROM ZUGRIFFSRECHTE WHERE ZUGRIFFSRECHTE_ID = ") + erste),
                 QStringLiteral("128"));
        QVERIFY(Rechte_pruefen(QStringLiteral("100"), QStringLiteral("001"), 128));
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM ZUGRIFFSRECHTE")), 2);
        PRUEFE_MELDUNGEN(m);
    }

    // The only row for the key belongs to the deleted group, so Einlesen for the active group
    // finds nothing. It shows the load error with code FSGR1/000/002, leaves all 16 bits of both
    // flag sets false, and leaves values 1 to 8 empty.
    void gruppenrechteOhneZeile()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        rechtezeile(QStringLiteral("000"), QStringLiteral("002"), m_gruppeGeloescht, 255, QStringLiteral("x"));
        TFS_Gruppenrechte l;
        l.Einlesen(QStringLiteral("000"), QStringLiteral("002"), m_gruppe);
        QCOMPARE(beschreibungen(m), QStringList{ladefehler("FSGR1/000/002")});
        QCOMPARE(l.UsrFlags.Bits, (std::array<bool, 16>{}));
        QCOMPARE(l.BtnFlags.Bits, (std::array<bool, 16>{}));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(l.FldWerte.Wert[i], QString());
        PRUEFE_MELDUNGEN(m);
    }

    // 0x8101 sets bits 0, 8 and 15 of USER, and 0x8001 sets bits 0 and 15 of BUTTON. UsrFlags
    // holds all 16 bits, but GetUserRechte keeps only the low eight: 0x8101 & 0xFF = 1.
    // SetBtnFlags reads its text as a decimal number, so "12" gives 12, whereas read as binary it
    // would give 2*1+2 = 4.
    void gruppenrechteSechzehnBits()
    {
        SkriptMeldungen m;
        rechtezeile(QStringLiteral("000"), QStringLiteral("002"), m_gruppe, 0x8101, QString(), 0x8001);
        TFS_Gruppenrechte l;
        l.Einlesen(QStringLiteral("000"), QStringLiteral("002"), m_gruppe);
        QVERIFY(l.UsrFlags.Bits[0] && l.UsrFlags.Bits[8] && l.UsrFlags.Bits[15]);
        QCOMPARE(l.GetUserRechte(), 1);
        QVERIFY(l.BtnFlags.Bits[0] && l.BtnFlags.Bits[15] && !l.BtnFlags.Bits[1]);
        QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, l.SetBtnFlags(QStringLiteral("x")));
        l.SetBtnFlags(QStringLiteral("12"));
        QCOMPARE(l.wBtnFlags, 12);
        PRUEFE_MELDUNGEN(m);
    }

    // Klone_Benutzergruppe copies the source's current group row into the target under a new name
    // and returns the new key. The copy keeps INAKTIV and POSITION, and the open target can
    // afterwards be positioned on the new key. An empty source gives an empty key and writes no
    // row named "Nichts". Klone_Gruppenrechte copies the rights row to the new group with module,
    // submodule, USER and WERT1; here one query serves as both source and target.
    void klonen()
    {
        SkriptMeldungen m;
        DbAbfrage quelle(FDM->MyCon);
        quelle.setSQL(QStringLiteral("Select * from BENUTZERGRUPPEN WHERE BENUTZERGRUPPE_ID = :ID"));
        quelle.setText(QStringLiteral("ID"), m_gruppe);
        quelle.open();
        DbAbfrage ziel(FDM->MyCon);
        ziel.setSQL(QStringLiteral("Select * from BENUTZERGRUPPEN ORDER BY BENUTZERGRUPPE_ID"));
        ziel.open();
        TFS_Benutzerrechte r;
        const QString neu = r.Klone_Benutzergruppe(QStringLiteral("Kopie"), &quelle, &ziel);
        QVERIFY(!neu.isEmpty() && neu != m_gruppe);
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT CONCAT_WS(\"|\", BENUTZERGRUPPE, INAKTIV, POSITION) FROM "
                                                    "BENUTZERGRUPPEN WHERE BENUTZERGRUPPE_ID = ")
                                     + neu),
                 QStringLiteral("Kopie|N|5"));
        QVERIFY(ziel.locate(QStringLiteral("BENUTZERGRUPPE_ID"), neu));

        DbAbfrage leer(FDM->MyCon);
        leer.setSQL(QStringLiteral("Select * from BENUTZERGRUPPEN WHERE BENUTZERGRUPPE_ID = 0"));
        leer.open();
        QCOMPARE(r.Klone_Benutzergruppe(QStringLiteral("Nichts"), &leer, &ziel), QString());

        rechtezeile(QStringLiteral("200"), QStringLiteral("011"), m_gruppe, 3, QStringLiteral("w1"));
        DbAbfrage rq(FDM->MyCon);
        rq.setSQL(QStringLiteral("Select * from ZUGRIFFSRECHTE"));
        rq.open();
        TFS_Gruppenrechte g;
        g.Klone_Gruppenrechte(neu, &rq, &rq);
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT CONCAT_WS(\"|\", MODUL, SUBMODUL, `USER`, WERT1_MAX) FROM "
                                                    "ZUGRIFFSRECHTE WHERE BENUTZERGRUPPE_ID = ")
                                     + neu),
                 QStringLiteral("200|011|3|w1"));
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM BENUTZERGRUPPEN WHERE BENUTZERGRUPPE = \"Nichts\"")), 0);
        PRUEFE_MELDUNGEN(m);
    }

    // gruppe picks which clone method runs. zielSql, when set, opens a target that lacks some of
    // the table's columns. Each case must throw a Fehler naming the table and the reason,
    // including a rights target that has no BENUTZERGRUPPE_ID.
    void klonenOhneZiel_data()
    {
        QTest::addColumn<bool>("gruppe");     // Klone_Benutzergruppe, else Klone_Gruppenrechte
        QTest::addColumn<QString>("zielSql"); // empty: the target stays closed
        QTest::addColumn<QString>("meldung");

        const QString gruppen = QStringLiteral("Die Zeile kann nicht in die Tabelle BENUTZERGRUPPEN kopiert werden: ");
        const QString rechte = QStringLiteral("Die Zeile kann nicht in die Tabelle ZUGRIFFSRECHTE kopiert werden: ");
        const QString geschlossen = QStringLiteral("die Zieldatenmenge ist nicht geöffnet.");
        const QString ohneFelder = QStringLiteral("die Zieldatenmenge hat nicht die Felder der Tabelle.");
        QTest::newRow("Benutzergruppe, Ziel geschlossen") << true << QString() << gruppen + geschlossen;
        QTest::newRow("Benutzergruppe, Ziel nur mit Schlüssel")
            << true << QStringLiteral("Select BENUTZERGRUPPE_ID from BENUTZERGRUPPEN") << gruppen + ohneFelder;
        QTest::newRow("Gruppenrechte, Ziel geschlossen") << false << QString() << rechte + geschlossen;
        QTest::newRow("Gruppenrechte, Ziel nur mit Schlüssel")
            << false << QStringLiteral("Select ZUGRIFFSRECHTE_ID from ZUGRIFFSRECHTE") << rechte + ohneFelder;
        QTest::newRow("Gruppenrechte, Ziel ohne Gruppenfeld")
            << false << QStringLiteral("Select ZUGRIFFSRECHTE_ID, MODUL, SUBMODUL from ZUGRIFFSRECHTE")
            << rechte + ohneFelder;
    }

    // A target whose fields are not known must not lead to an insert that
    // names no column: the server would add an empty row.
    void klonenOhneZiel()
    {
        QFETCH(bool, gruppe);
        QFETCH(QString, zielSql);
        QFETCH(QString, meldung);
        SkriptMeldungen m;
        rechtezeile(QStringLiteral("200"), QStringLiteral("011"), m_gruppe, 3, QStringLiteral("w1"));
        DbAbfrage quelle(FDM->MyCon);
        quelle.setSQL(gruppe ? QStringLiteral("Select * from BENUTZERGRUPPEN WHERE BENUTZERGRUPPE_ID = :ID")
                             : QStringLiteral("Select * from ZUGRIFFSRECHTE WHERE BENUTZERGRUPPE_ID = :ID"));
        quelle.setText(QStringLiteral("ID"), m_gruppe);
        quelle.open();
        DbAbfrage ziel(FDM->MyCon);
        if (!zielSql.isEmpty()) {
            ziel.setSQL(zielSql);
            ziel.open();
        }
        // Puts both counts in one number, groups times 1000 plus rights; for example, 3 groups and
        // 1 rights row give 3001. One comparison after the call then shows that neither table
        // grew. No answer is queued, so the clone must raise no message box; catching the Fehler
        // and comparing its text checks the reason.
        const QString zaehlen = QStringLiteral("SELECT (SELECT COUNT(*) FROM BENUTZERGRUPPEN) * 1000 + "
                                               "(SELECT COUNT(*) FROM ZUGRIFFSRECHTE)");
        const int vorher = TestDatenbank::anzahl(zaehlen);

        QString text;
        try {
            if (gruppe) {
                TFS_Benutzerrechte r;
                r.Klone_Benutzergruppe(QStringLiteral("Kopie ohne Ziel"), &quelle, &ziel);
            } else {
                TFS_Gruppenrechte g;
                g.Klone_Gruppenrechte(QStringLiteral("9"), &quelle, &ziel);
            }
        } catch (const Fehler& e) {
            text = e.text();
        }

        QCOMPARE(text, meldung);
        QCOMPARE(TestDatenbank::anzahl(zaehlen), vorher);
        PRUEFE_MELDUNGEN(m);
    }

    // Numbers 0 to 8 are accepted, slot 0 included, while -1, 9 and anything larger are refused.
    void feldwertNummerAusserhalb_data()
    {
        QTest::addColumn<int>("feldNr");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << true;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("8") << 8 << true;
        QTest::newRow("9") << 9 << false;
        QTest::newRow("weit darüber") << 100000 << false;
    }

    // A field number outside the eight values (and the unused slot 0) is an
    // error; nothing is written anywhere.
    void feldwertNummerAusserhalb()
    {
        QFETCH(int, feldNr);
        QFETCH(bool, erlaubt);
        // vorher copies wFldWerte before the call, so a refused number can be shown to leave each
        // slot as it was. An accepted number stores the 26 letters cut to 20.
        TFS_Gruppenrechte g;
        const TGR_Feld vorher = g.wFldWerte;
        QString text;
        try {
            g.SetFLDWerte(feldNr, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        } catch (const Fehler& e) {
            text = e.text();
        }
        if (erlaubt) {
            QCOMPARE(text, QString());
            QCOMPARE(g.wFldWerte.Wert.at(feldNr), QStringLiteral("abcdefghijklmnopqrst"));
        } else {
            QCOMPARE(text, QStringLiteral("Feldnummer %1 liegt nicht zwischen 0 und 8.").arg(feldNr));
            QCOMPARE(g.wFldWerte.Wert, vorher.Wert);
        }
    }
    // The window tests' sign-in: a user whose group holds exactly the given
    // rights, as the rights check reads them.
    void fixtureMeldetMitRechtenAn()
    {
        // anmelden returns the new employee's id and signs User in with the given login, a name of
        // " Nachname fx" and both login flags set. Its group gets exactly the listed rights, so
        // both checks pass and report the stored value. rechteSetzen replaces the row for a key
        // the group already has: 100/001 now reads 64 and is refused for 128, while the group
        // still holds two rows, one per key.
        SkriptMeldungen m;
        const QString id = m_fx->anmelden({{"100", "001", 128}, {"200", "002", 64}}, QStringLiteral("fx"));
        QCOMPARE(User.Mitarbeiter_ID, id);
        QCOMPARE(User.Loginname, QStringLiteral("fx"));
        QCOMPARE(User.Vorname_Nachname, QStringLiteral(" Nachname fx"));
        QVERIFY(User.Eingeloggt && User.Login_erlaubt);
        int wert = -1;
        QVERIFY(Rechte_pruefen(QStringLiteral("100"), QStringLiteral("001"), 128, &wert));
        QCOMPARE(wert, 128);
        QVERIFY(Rechte_pruefen(QStringLiteral("200"), QStringLiteral("002"), 64, &wert));
        QCOMPARE(wert, 64);

        // Setting a key again replaces its row.
        const QString gruppe = TestDatenbank::wert(
            QStringLiteral("SELECT BENUTZERGRUPPE_ID FROM MITARBEITER WHERE MITARBEITER_ID = :ID"),
            {{QStringLiteral("ID"), id}});
        Programmfixture::rechteSetzen(gruppe, {{"100", "001", 64}});
        m.antworte(Meldungen::Ok);
        QVERIFY(!Rechte_pruefen(QStringLiteral("100"), QStringLiteral("001"), 128, &wert));
        QCOMPARE(wert, 64);
        QCOMPARE(beschreibungen(m), QStringList{ablehnung("100", "001")});
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM ZUGRIFFSRECHTE WHERE BENUTZERGRUPPE_ID = :G"),
                                       {{QStringLiteral("G"), gruppe}}),
                 2);
        PRUEFE_MELDUNGEN(m);
    }
};

QTEST_MAIN(TstRechte)
#include "tst_rechte.moc"
