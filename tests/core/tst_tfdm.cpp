/*
 * Tests how FDM reads its settings from Einstellungen.ini, scrambled with the numbers in
 * Schluessel.ini, and how it connects to a test database with them. Each case writes both files
 * into an EinstellungsOrdner, calls Lese_Ini or MitDB_Verbinden, and then checks the global
 * Ini_gelesen flag, the state of FDM->MyCon and the message boxes that SkriptMeldungen records.
 * Eintraege holds the settings entries in order, so a case can change, drop or lower-case one of
 * them before writing the file. It recomputes the MD5 integrity entry only where the case needs it
 * to match. FDM and Ini_gelesen are shared by every case, so init disconnects and clears the flag
 * before each one. The last tests check Entschluesseln on its own, against hand-worked values and
 * against the writer's Verschluesseln with random keys.
 */
#include <QtTest>

#include <QRandomGenerator>
#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "tools/EinstellungenSchreiber.h"
#include "tests/support/EinstellungsOrdner.h"
#include "core/Entschluesseln.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TFDM.h"
#include "tests/support/TestDatenbank.h"
#include "core/ToolHashMD5.h"

namespace {

// Expected for every failed read: a missing file, a missing or malformed entry, or a bad key file.
// The leseFehler rows show each of these.
const QString kMeldung1 = QStringLiteral(
    "Fehler beim einlesen der Daten aus der Datei Einstellungen.ini!\r\n\r\n"
    "Das Programm wird nach dem dritten Fehlversuch vorsorglich beendet.");
// Expected when the file reads but the integrity check fails: a digest mismatch, another check
// value or another key.
const QString kMeldung2 = QStringLiteral(
    "Die Datei Einstellungen.ini scheint beschädigt zu sein.\r\n"
    "Bitte verständigen Sie einen Administrator!\r\n\r\n"
    "Das Programm wird vorsorglich beendet.");
// Only the fixed start of the connection error. The rest is driver text, so it is matched with
// startsWith.
const QString kMeldung3Anfang = QStringLiteral("Fehler beim verbinden mit der Datenbank!\r\n\r\nDatenbankFehler:");

// Data rows hold non-ASCII literals such as "Ungültiger" and "SÅ", so they are read as UTF-8.
QString t(const char* text) { return QString::fromUtf8(text); }

// Fixed key values, so every scrambled entry of these tests is the same on every run.
Schluesselwerte festeSchluessel()
{
    Schluesselwerte w;
    w.schluessel = 0x5A17;
    w.multiplikator = 0x3B9D;
    w.summand = 0xE163;
    // The check value is itself scrambled with the same numbers. pruefsumme uses its decrypted
    // form.
    w.pruefwert = EinstellungenSchreiber::Verschluesseln(QStringLiteral("Halvaro-Pruefwert19"), w);
    return w;
}

// A null argument leaves that line out entirely, while an empty string still writes "Name=". The
// missing-key rows in leseFehler depend on this difference.
QByteArray schluesselText(const QString& schluessel, const QString& multiplikator, const QString& summand,
                          const QString& pruefwert)
{
    QString text = QStringLiteral("[Schluessel]\r\n");
    if (!schluessel.isNull())
        text += QStringLiteral("Schluessel=") + schluessel + QStringLiteral("\r\n");
    if (!multiplikator.isNull())
        text += QStringLiteral("Multiplikator=") + multiplikator + QStringLiteral("\r\n");
    if (!summand.isNull())
        text += QStringLiteral("Summand=") + summand + QStringLiteral("\r\n");
    if (!pruefwert.isNull())
        text += QStringLiteral("Pruefwert=") + pruefwert + QStringLiteral("\r\n");
    // The key file is written as Latin-1 bytes.
    return text.toLatin1();
}

// The valid key file, with the three numbers in decimal and the scrambled check value.
QByteArray gueltigerSchluesselText()
{
    const Schluesselwerte w = festeSchluessel();
    return schluesselText(QString::number(w.schluessel), QString::number(w.multiplikator),
                          QString::number(w.summand), w.pruefwert);
}

// The digest covers the Username, Passwort and Hostname entries exactly as stored, scrambled hex
// included, followed by the decrypted check value. Any change to that stored text, even of letter
// case, changes the digest.
QString pruefsumme(const QString& user, const QString& passwort, const QString& host, const Schluesselwerte& w)
{
    return ToolHashMD5::MD5_Kennwort(user + passwort + host + Entschluesseln(w.pruefwert, w));
}

// The entries of a settings file in their order, to be changed one at a time.
struct Eintraege {
    QString abschnitt = QStringLiteral("DB_Server");
    QList<QPair<QString, QString>> zeilen;

    // Returns the first entry with that name, or a null QString if there is none.
    QString wert(const QString& name) const
    {
        for (const auto& z : zeilen)
            if (z.first == name)
                return z.second;
        return QString();
    }
    // Changes every entry with that name. A name that is absent is not added.
    void setze(const QString& name, const QString& wert)
    {
        for (auto& z : zeilen)
            if (z.first == name)
                z.second = wert;
    }
    // Removes every entry with that name, keeping the others in order.
    void entferne(const QString& name)
    {
        zeilen.erase(std::remove_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return z.first == name; }),
                     zeilen.end());
    }
    // The integrity entry for the scrambled entries as they now stand.
    void neuePruefsumme(const Schluesselwerte& w)
    {
        // Must be called after Username, Passwort or Hostname change. Otherwise the file fails the
        // check with kMeldung2.
        setze(QStringLiteral("MD5-Hash"),
              pruefsumme(wert(QStringLiteral("Username")), wert(QStringLiteral("Passwort")),
                         wert(QStringLiteral("Hostname")), w));
    }
    // The line end is a parameter so the "lf" case can write LF-only files.
    QByteArray text(const QString& zeilenende = QStringLiteral("\r\n")) const
    {
        // The section header comes first, then the entries in their stored order.
        QString s = QLatin1Char('[') + abschnitt + QLatin1Char(']') + zeilenende;
        for (const auto& z : zeilen)
            s += z.first + QLatin1Char('=') + z.second + zeilenende;
        return s.toLatin1();
    }
};

// User, password and host are scrambled with w. Port, database name and protocol stay plain text.
Eintraege eintraegeFuer(const EinstellungenSchreiber::Verbindung& v, const Schluesselwerte& w = festeSchluessel())
{
    using EinstellungenSchreiber::Verschluesseln;
    Eintraege e;
    // MD5-Hash starts empty so it keeps its place as the last line. It is filled in only once the
    // scrambled entries exist.
    e.zeilen = {{QStringLiteral("Username"), Verschluesseln(v.benutzer, w)},
                {QStringLiteral("Passwort"), Verschluesseln(v.passwort, w)},
                {QStringLiteral("Hostname"), Verschluesseln(v.host, w)},
                {QStringLiteral("Port"), QString::number(v.port)},
                {QStringLiteral("DB_Name"), v.datenbank},
                {QStringLiteral("Protokoll"), QStringLiteral("TCP")},
                {QStringLiteral("MD5-Hash"), QString()}};
    e.neuePruefsumme(w);
    return e;
}

// Asks the server which database the session uses, so the test checks the real connection rather
// than a stored name.
QString aktuelleDatenbank()
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select DATABASE() as DB"));
    q.open();
    return q.feldText(QStringLiteral("DB"));
}

}

class TstTFDM : public QObject {
    Q_OBJECT
private slots:
    // One test database serves every test function and is removed at the end.
    void initTestCase() { TestDatenbank::anlegen(QStringLiteral("tfdm")); }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    // Runs before each test function and each data row. Without it, settings accepted earlier
    // would be reused and the file would not be read again.
    void init()
    {
        FDM->MyCon->trennen();
        Ini_gelesen = false;
    }

    void verbindetMitGueltigerDatei()
    {
        SkriptMeldungen m;
        EinstellungsOrdner o;
        o.schreibeSchluessel();
        auto v = o.testVerbindung();
        // The database name is written in lower case, yet the check below expects
        // TestDatenbank::name(), so the case written to the file must not matter.
        v.datenbank = v.datenbank.toLower();
        o.schreibeEinstellungen(v);
        // The reset is repeated after the folder is filled, so the call below reads the files just
        // written.
        FDM->MyCon->trennen();
        Ini_gelesen = false;
        QVERIFY(FDM->MitDB_Verbinden());
        QVERIFY(Ini_gelesen);
        QVERIFY(FDM->MyCon->istVerbunden());
        QCOMPARE(FDM->MyCon->database(), TestDatenbank::name());
        PRUEFE_MELDUNGEN(m);
    }

    // Files the program accepts, and connects with.
    void akzeptiert_data()
    {
        // Each row name maps to a short case key tested in akzeptiert. "gueltig" matches no
        // branch, so it writes the file unchanged.
        QTest::addColumn<QString>("fall");
        QTest::newRow("gueltig") << t("gueltig");
        QTest::newRow("datenbankname-klein") << t("datenbankname-klein");
        QTest::newRow("port-hexadezimal") << t("port-hex");
        QTest::newRow("namen-klein") << t("namen-klein");
        QTest::newRow("nur-lf-und-kommentare") << t("lf");
        QTest::newRow("protokoll-leer") << t("protokoll-leer");
        QTest::newRow("protokoll-beliebig") << t("protokoll-beliebig");
        QTest::newRow("hex-klein-mit-passender-pruefsumme") << t("hex-klein");
        QTest::newRow("ungerade-ziffer-mit-passender-pruefsumme") << t("ungerade");
    }
    void akzeptiert()
    {
        QFETCH(QString, fall);
        SkriptMeldungen m;
        EinstellungsOrdner o;
        const Schluesselwerte w = festeSchluessel();
        o.schreibeSchluesselText(gueltigerSchluesselText());
        Eintraege e = eintraegeFuer(o.testVerbindung());
        QByteArray text;
        if (fall == QLatin1String("datenbankname-klein")) {
            e.setze(QStringLiteral("DB_Name"), TestDatenbank::name().toLower());
        } else if (fall == QLatin1String("port-hex")) {
            // The port is written in hex after a '$'. For example, port 3306 becomes "$cea".
            e.setze(QStringLiteral("Port"), QLatin1Char('$') + QString::number(o.testVerbindung().port, 16));
        } else if (fall == QLatin1String("namen-klein")) {
            // Section and entry names are all lower-cased, so names must match regardless of case.
            e.abschnitt = QStringLiteral("db_server");
            for (auto& z : e.zeilen)
                z.first = z.first.toLower();
        } else if (fall == QLatin1String("protokoll-leer")) {
            // An empty but present Protokoll is accepted. A missing one fails the read (row
            // Protokoll-fehlt).
            e.setze(QStringLiteral("Protokoll"), QString());
        } else if (fall == QLatin1String("protokoll-beliebig")) {
            e.setze(QStringLiteral("Protokoll"), QStringLiteral("Brieftaube"));
        } else if (fall == QLatin1String("hex-klein")) {
            // Lower-cased scrambled hex still decrypts. The digest is recomputed because it covers
            // the stored text (compare row hostname-klein).
            for (const char* n : {"Username", "Hostname"})
                e.setze(QLatin1String(n), e.wert(QLatin1String(n)).toLower());
            e.neuePruefsumme(w);
        } else if (fall == QLatin1String("ungerade")) {
            // A stray last digit is dropped when decrypting, but the digest is taken over the text
            // with the digit, so it is recomputed.
            e.setze(QStringLiteral("Hostname"), e.wert(QStringLiteral("Hostname")) + QLatin1Char('7'));
            e.neuePruefsumme(w);
        }
        // LF-only line ends, plus ';' comment lines and a blank line, must all be accepted.
        if (fall == QLatin1String("lf"))
            text = "; Einstellungen\n\n" + e.text(QStringLiteral("\n")) + "; Ende\n";
        else
            text = e.text();
        o.schreibeEinstellungenText(text);

        // Lese_Ini runs first, so MitDB_Verbinden then connects with settings already read.
        QVERIFY(FDM->Lese_Ini());
        QVERIFY(Ini_gelesen);
        QVERIFY(FDM->MitDB_Verbinden());
        QVERIFY(FDM->MyCon->istVerbunden());
        QCOMPARE(aktuelleDatenbank(), TestDatenbank::name());
        PRUEFE_MELDUNGEN(m);
    }

    // Every way a read fails, with its message. The read is tried twice, by
    // Lese_Ini and then by MitDB_Verbinden: a failed read is never kept, so
    // the file is read again and the message shows again.
    void leseFehler_data()
    {
        QTest::addColumn<QString>("datei");      // removed from the folder
        QTest::addColumn<QString>("eintrag");    // changed in Einstellungen.ini
        QTest::addColumn<QString>("wert");       // null: the entry is removed
        QTest::addColumn<QByteArray>("schluessel"); // the key file, when not the valid one
        QTest::addColumn<QString>("meldung");

        const Schluesselwerte w = festeSchluessel();
        const QString s = QString::number(w.schluessel);
        const QString mu = QString::number(w.multiplikator);
        const QString su = QString::number(w.summand);
        const QString p = w.pruefwert;
        // A null value means "not given" in every column. In schluesselText it leaves the line
        // out.
        const QString kein;

        // The datei column names a file removed after both files are written.
        QTest::newRow("keine-datei") << t("Einstellungen.ini") << kein << kein << QByteArray() << kMeldung1;
        // A port of 0, missing, non-numeric, empty or too large fails the read. By contrast, -1
        // and 70000 pass the read and fail only at connection (see verbindungsFehler).
        QTest::newRow("port-0") << kein << t("Port") << t("0") << QByteArray() << kMeldung1;
        QTest::newRow("port-fehlt") << kein << t("Port") << kein << QByteArray() << kMeldung1;
        QTest::newRow("port-keine-zahl") << kein << t("Port") << t("3306a") << QByteArray() << kMeldung1;
        QTest::newRow("port-leer") << kein << t("Port") << t("") << QByteArray() << kMeldung1;
        QTest::newRow("port-zu-gross") << kein << t("Port") << t("99999999999") << QByteArray() << kMeldung1;
        // For each of these six entries, both a missing line and the literal "Error" fail the
        // read. This holds even for Protokoll, where other text such as "Brieftaube" is accepted.
        for (const char* n : {"Username", "Passwort", "Hostname", "DB_Name", "Protokoll", "MD5-Hash"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1-fehlt").arg(QLatin1String(n))))
                << kein << t(n) << kein << QByteArray() << kMeldung1;
            QTest::newRow(qPrintable(QStringLiteral("%1-ist-Error").arg(QLatin1String(n))))
                << kein << t(n) << t("Error") << QByteArray() << kMeldung1;
        }
        // "[abschnitt]" marks the section header. Renaming it to DB_Serv leaves no DB_Server
        // section to read.
        QTest::newRow("anderer-abschnitt") << kein << t("[abschnitt]") << t("DB_Serv") << QByteArray() << kMeldung1;

        // The key file itself is removed, then each of its four entries is left out in turn.
        QTest::newRow("schluesseldatei-fehlt") << t("Schluessel.ini") << kein << kein << QByteArray() << kMeldung1;
        QTest::newRow("schluessel-fehlt") << kein << kein << kein << schluesselText(kein, mu, su, p) << kMeldung1;
        QTest::newRow("multiplikator-fehlt") << kein << kein << kein << schluesselText(s, kein, su, p) << kMeldung1;
        QTest::newRow("summand-fehlt") << kein << kein << kein << schluesselText(s, mu, kein, p) << kMeldung1;
        QTest::newRow("pruefwert-fehlt") << kein << kein << kein << schluesselText(s, mu, su, kein) << kMeldung1;
        // 65536 is one past the 16-bit range, and -1 is below it. Both fail like a missing number.
        QTest::newRow("schluessel-zu-gross") << kein << kein << kein << schluesselText(t("65536"), mu, su, p) << kMeldung1;
        QTest::newRow("schluessel-negativ") << kein << kein << kein << schluesselText(t("-1"), mu, su, p) << kMeldung1;
        QTest::newRow("summand-keine-zahl") << kein << kein << kein << schluesselText(s, mu, t("x1"), p) << kMeldung1;
        // The check value is cut to its first 36 characters.
        QTest::newRow("pruefwert-zu-kurz") << kein << kein << kein << schluesselText(s, mu, su, p.left(36)) << kMeldung1;
        // The first two digits are replaced by non-hex text.
        QTest::newRow("pruefwert-nicht-hex")
            << kein << kein << kein << schluesselText(s, mu, su, t("ZZ") + p.mid(2)) << kMeldung1;

        // These rows read cleanly but fail the integrity check. "@klein" and "@anders" are markers
        // that leseFehler turns into a lower-cased or altered value.
        QTest::newRow("md5-klein") << kein << t("MD5-Hash") << t("@klein") << QByteArray() << kMeldung2;
        QTest::newRow("username-geaendert") << kein << t("Username") << t("@anders") << QByteArray() << kMeldung2;
        // Passwort is replaced by other hex, while the digest still covers the old value.
        QTest::newRow("passwort-geaendert") << kein << t("Passwort") << t("00") << QByteArray() << kMeldung2;
        QTest::newRow("hostname-geaendert") << kein << t("Hostname") << t("@anders") << QByteArray() << kMeldung2;
        // The digest covers the entries as stored: the same value in lower case is a change.
        QTest::newRow("hostname-klein") << kein << t("Hostname") << t("@klein") << QByteArray() << kMeldung2;
        // The key numbers read fine, but the check value decrypts to different text, so the digest
        // no longer matches.
        QTest::newRow("anderer-pruefwert")
            << kein << kein << kein
            << schluesselText(s, mu, su, EinstellungenSchreiber::Verschluesseln(t("Halvaro-Pruefwert20"), w))
            << kMeldung2;
        // Flipping the lowest bit of the key changes every decrypted value. This gives kMeldung2,
        // not a read error.
        QTest::newRow("anderer-schluessel")
            << kein << kein << kein << schluesselText(QString::number(w.schluessel ^ 1), mu, su, p) << kMeldung2;
    }
    void leseFehler()
    {
        QFETCH(QString, datei);
        QFETCH(QString, eintrag);
        QFETCH(QString, wert);
        QFETCH(QByteArray, schluessel);
        QFETCH(QString, meldung);

        SkriptMeldungen m;
        EinstellungsOrdner o;
        // An empty schluessel column means the valid key file.
        o.schreibeSchluesselText(schluessel.isEmpty() ? gueltigerSchluesselText() : schluessel);
        Eintraege e = eintraegeFuer(o.testVerbindung());
        if (eintrag == QLatin1String("[abschnitt]")) {
            e.abschnitt = wert;
        } else if (!eintrag.isEmpty()) {
            // The old value is taken before any change, for the "@klein" and "@anders" markers.
            const QString alt = e.wert(eintrag);
            if (wert.isNull()) {
                e.entferne(eintrag);
            } else if (wert == QLatin1String("@klein")) {
                // A value with no letters would be unchanged by toLower, and the row would test
                // nothing.
                QVERIFY2(alt.toLower() != alt, "Wert ohne Buchstaben");
                e.setze(eintrag, alt.toLower());
            } else if (wert == QLatin1String("@anders")) {
                // Only the first character changes, so the length and hex form are kept. For
                // example, "4F12" becomes "AF12" and "A312" becomes "B312".
                e.setze(eintrag, (alt.startsWith(QLatin1Char('A')) ? QStringLiteral("B") : QStringLiteral("A")) + alt.mid(1));
            } else {
                e.setze(eintrag, wert);
            }
        }
        // The digest is not recomputed after the change, which is why an altered Username,
        // Passwort or Hostname fails the check.
        o.schreibeEinstellungenText(e.text());
        if (!datei.isEmpty())
            o.entferne(datei);

        // One answer Ok is given before each of the two calls, since each failed read shows one
        // box.
        m.antworte(Meldungen::Ok);
        QVERIFY(!FDM->Lese_Ini());
        QVERIFY(!Ini_gelesen);
        m.antworte(Meldungen::Ok);
        QVERIFY(!FDM->MitDB_Verbinden());
        QVERIFY(!Ini_gelesen);
        QVERIFY(!FDM->MyCon->istVerbunden());

        // Exactly two boxes, one per read, each with the row's message, a plain form and only an
        // Ok button.
        QCOMPARE(m.boxen().size(), 2);
        for (const Meldungen::Anfrage& b : m.boxen()) {
            QCOMPARE(b.text, meldung);
            QCOMPARE(b.form, Meldungen::Form::Einfach);
            QCOMPARE(b.knoepfe, int(Meldungen::Ok));
        }
        PRUEFE_MELDUNGEN(m);
    }

    // Once a read is accepted the file is not read again: a later change or
    // loss of the files goes unnoticed, and a closed connection is opened
    // again with the settings read before.
    void akzeptierteDateiWirdNichtNeuGelesen()
    {
        SkriptMeldungen m;
        EinstellungsOrdner o;
        o.schreibeSchluesselText(gueltigerSchluesselText());
        Eintraege e = eintraegeFuer(o.testVerbindung());
        o.schreibeEinstellungenText(e.text());
        QVERIFY(FDM->MitDB_Verbinden());
        QVERIFY(Ini_gelesen);

        // The lower-cased digest would fail a read (row md5-klein). The call below still succeeds
        // because the file is not read.
        e.setze(QStringLiteral("MD5-Hash"), e.wert(QStringLiteral("MD5-Hash")).toLower());
        o.schreibeEinstellungenText(e.text());
        QVERIFY(FDM->MitDB_Verbinden());
        QVERIFY(FDM->MyCon->istVerbunden());

        // Both files are gone and the connection is closed. Reconnecting relies only on the
        // settings kept in memory.
        o.entferne(QStringLiteral("Einstellungen.ini"));
        o.entferne(QStringLiteral("Schluessel.ini"));
        FDM->MyCon->trennen();
        QVERIFY(FDM->MitDB_Verbinden());
        QVERIFY(FDM->MyCon->istVerbunden());
        QCOMPARE(aktuelleDatenbank(), TestDatenbank::name());
        // No box at all across the three calls.
        QVERIFY(m.boxen().isEmpty());
        PRUEFE_MELDUNGEN(m);
    }

    // After a failed read the next call reads the file again.
    void nachFehlschlagWirdNeuGelesen_data()
    {
        QTest::addColumn<QString>("meldung");
        QTest::newRow("lesefehler") << kMeldung1;
        QTest::newRow("beschaedigt") << kMeldung2;
    }
    void nachFehlschlagWirdNeuGelesen()
    {
        QFETCH(QString, meldung);
        SkriptMeldungen m;
        EinstellungsOrdner o;
        o.schreibeSchluesselText(gueltigerSchluesselText());
        Eintraege e = eintraegeFuer(o.testVerbindung());
        // A copy of the intact entries, written later to show the failure was not kept.
        const Eintraege gut = e;
        // Removing Protokoll gives a read error. Prefixing "00" to Username without a new digest
        // gives a check failure.
        if (meldung == kMeldung1)
            e.entferne(QStringLiteral("Protokoll"));
        else
            e.setze(QStringLiteral("Username"), QStringLiteral("00") + e.wert(QStringLiteral("Username")));
        o.schreibeEinstellungenText(e.text());

        m.antworte(Meldungen::Ok);
        QVERIFY(!FDM->MitDB_Verbinden());
        m.antworte(Meldungen::Ok);
        QVERIFY(!FDM->MitDB_Verbinden());
        // The same message twice shows the file was read on both calls.
        QCOMPARE(m.texte(), (QStringList{meldung, meldung}));
        QVERIFY(!FDM->MyCon->istVerbunden());

        // The intact file is now read and accepted.
        o.schreibeEinstellungenText(gut.text());
        QVERIFY(FDM->MitDB_Verbinden());
        QVERIFY(Ini_gelesen);
        QVERIFY(FDM->MyCon->istVerbunden());
        // Still two boxes: the successful call shows none.
        QCOMPARE(m.boxen().size(), 2);
        PRUEFE_MELDUNGEN(m);
    }

    // The settings are accepted but the server refuses: message 3 with the
    // error's class name and the driver's text, the connection values masked.
    // The settings stay accepted, so the next call does not read the file.
    void verbindungsFehler_data()
    {
        // The eintrag keys name fields of EinstellungenSchreiber::Verbindung, not entries of the
        // file.
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("teiltext");
        QTest::newRow("falscher-port") << t("port") << t("1") << t("Can't connect");
        QTest::newRow("falsches-passwort") << t("passwort") << t("falsch") << t("Access denied");
        QTest::newRow("falscher-benutzer") << t("benutzer") << t("niemand_xyz") << t("Access denied");
        // The database name is not scrambled and shows, upper-cased as used.
        QTest::newRow("unbekannte-datenbank") << t("datenbank") << t("gibtes_nicht") << t("'GIBTES_NICHT'");
        // These ports pass the read and are refused at connection with the program's own text.
        QTest::newRow("port-negativ") << t("port") << t("-1") << t("Ungültiger Port: -1");
        QTest::newRow("port-ueber-16-bit") << t("port") << t("70000") << t("Ungültiger Port: 70000");
    }
    void verbindungsFehler()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, wert);
        QFETCH(QString, teiltext);

        SkriptMeldungen m;
        EinstellungsOrdner o;
        o.schreibeSchluesselText(gueltigerSchluesselText());
        const EinstellungenSchreiber::Verbindung gut = o.testVerbindung();
        // Only one field of v differs from the test connection.
        EinstellungenSchreiber::Verbindung v = gut;
        if (eintrag == QLatin1String("port"))
            v.port = wert.toInt();
        else if (eintrag == QLatin1String("passwort"))
            v.passwort = wert;
        else if (eintrag == QLatin1String("benutzer"))
            v.benutzer = wert;
        else
            v.datenbank = wert;
        // eintraegeFuer scrambles v and computes a fresh digest, so the file passes the read and
        // only the connection fails.
        o.schreibeEinstellungenText(eintraegeFuer(v).text());

        m.antworte(Meldungen::Ok);
        QVERIFY(!FDM->MitDB_Verbinden());
        // The flag stays set although the connection failed, so the settings count as accepted.
        QVERIFY(Ini_gelesen);
        QVERIFY(!FDM->MyCon->istVerbunden());
        QCOMPARE(m.boxen().size(), 1);
        const Meldungen::Anfrage b = m.boxen().first();
        QCOMPARE(b.form, Meldungen::Form::Einfach);
        QCOMPARE(b.knoepfe, int(Meldungen::Ok));
        QVERIFY2(b.text.startsWith(kMeldung3Anfang), qPrintable(b.text));
        const QString fehlertext = b.text.mid(kMeldung3Anfang.size());
        // The error text must follow "DatenbankFehler:" directly, with no leading whitespace.
        QVERIFY2(!fehlertext.isEmpty() && !fehlertext.at(0).isSpace(), qPrintable(b.text));
        QVERIFY2(fehlertext.contains(teiltext), qPrintable(b.text));
        // No non-empty user, host or password may appear in single quotes. Empty values are
        // skipped, since '' could match any empty quotes in the driver text.
        for (const QString& geheim : {v.benutzer, v.host, v.passwort})
            if (!geheim.isEmpty())
                QVERIFY2(!b.text.contains(QLatin1Char('\'') + geheim + QLatin1Char('\'')), qPrintable(b.text));

        // A good file now changes nothing: the accepted settings are used again.
        o.schreibeEinstellungenText(eintraegeFuer(gut).text());
        // The good file is ignored. The call reconnects with the accepted bad settings and fails
        // the same way.
        m.antworte(Meldungen::Ok);
        QVERIFY(!FDM->MitDB_Verbinden());
        QCOMPARE(m.boxen().size(), 2);
        // The second box is message 3 again, with the same driver text.
        QVERIFY2(m.boxen().at(1).text.startsWith(kMeldung3Anfang), qPrintable(m.boxen().at(1).text));
        QVERIFY(m.boxen().at(1).text.contains(teiltext));
        PRUEFE_MELDUNGEN(m);
    }

    void entschluesseln_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("schluessel");
        QTest::addColumn<int>("multiplikator");
        QTest::addColumn<int>("summand");
        QTest::addColumn<QString>("erwartet");
        // 41 XOR 12 = 53; K = (41 + 1234) * 0101 + 1 = 8776; C5 = 42 XOR 87.
        QTest::newRow("von-hand") << t("4142") << 0x1234 << 0x0101 << 1 << t("SÅ");
        // Upper-case hex letters. The test also tries each row in lower case.
        QTest::newRow("buchstaben") << t("AB") << 0x1234 << 0x0101 << 1 << t("¹");
        // The odd fifth digit is dropped, giving the same result as "4142".
        QTest::newRow("ungerade-ziffer-entfaellt") << t("41424") << 0x1234 << 0x0101 << 1 << t("SÅ");
        // K = (0 + FFFF) * FFFF + FFFF = 0 in 16 bits: the product needs more than 31 bits.
        QTest::newRow("16-bit-rechnung") << t("0041") << 0xFFFF << 0xFFFF << 0xFFFF << t("ÿA");
        // Empty input and a single digit both give no complete pair, so the result is empty.
        QTest::newRow("leer") << t("") << 0x1234 << 0x0101 << 1 << t("");
        QTest::newRow("eine-ziffer") << t("4") << 0x1234 << 0x0101 << 1 << t("");
        // Any non-hex character anywhere empties the whole result. For example, "4142ZZ" gives ""
        // rather than the "SÅ" of "4142".
        QTest::newRow("nicht-hex") << t("41G2") << 0x1234 << 0x0101 << 1 << t("");
        QTest::newRow("nicht-hex-am-ende") << t("4142ZZ") << 0x1234 << 0x0101 << 1 << t("");
        // A blank, a sign, a "0x" prefix and the word "Error" are all rejected the same way.
        QTest::newRow("blank") << t("41 2") << 0x1234 << 0x0101 << 1 << t("");
        QTest::newRow("vorzeichen") << t("-1") << 0x1234 << 0x0101 << 1 << t("");
        QTest::newRow("0x") << t("0x41") << 0x1234 << 0x0101 << 1 << t("");
        QTest::newRow("error") << t("Error") << 0x1234 << 0x0101 << 1 << t("");
    }
    void entschluesseln()
    {
        QFETCH(QString, hex);
        QFETCH(int, schluessel);
        QFETCH(int, multiplikator);
        QFETCH(int, summand);
        QFETCH(QString, erwartet);
        // The int columns are narrowed to 16 bits. Every value used fits, including 0xFFFF.
        const auto k = static_cast<quint16>(schluessel);
        const auto mu = static_cast<quint16>(multiplikator);
        const auto su = static_cast<quint16>(summand);
        QCOMPARE(Entschluesseln(hex, k, mu, su), erwartet);
        // Lower-case hex must give the same result.
        QCOMPARE(Entschluesseln(hex.toLower(), k, mu, su), erwartet);
    }

    // The writer's scrambling read back, in both letter cases and with a stray last digit.
    void entschluesselnGegenSchreiber_data()
    {
        QTest::addColumn<QString>("klartext");
        // A null string must also round-trip to empty.
        QTest::newRow("leer") << QString();
        QTest::newRow("benutzer") << t("halvaro");
        QTest::newRow("host") << t("db.example.org");
        QTest::newRow("umlaute-und-euro") << t("pä€ss");
        QTest::newRow("pruefwert-19") << t("Halvaro-Pruefwert19");
        // Every byte value from 1 to 255, decoded as CP1252 into one string.
        QByteArray alle;
        for (int b = 1; b < 0x100; ++b)
            alle.append(static_cast<char>(b));
        QTest::newRow("jedes-byte-ausser-null") << cp1252::decode(alle);
    }
    void entschluesselnGegenSchreiber()
    {
        QFETCH(QString, klartext);
        // Seeded from the text's hash, so each row draws its own 50 key sets.
        QRandomGenerator zufall(static_cast<quint32>(qHash(klartext)));
        for (int runde = 0; runde < 50; ++runde) {
            Schluesselwerte w;
            // bounded(65536) yields 0 to 65535, the full 16-bit range.
            w.schluessel = static_cast<quint16>(zufall.bounded(65536));
            w.multiplikator = static_cast<quint16>(zufall.bounded(65536));
            w.summand = static_cast<quint16>(zufall.bounded(65536));
            const QString hex = EinstellungenSchreiber::Verschluesseln(klartext, w);
            // Two hex digits per character, so each character becomes one byte.
            QCOMPARE(hex.size(), 2 * klartext.size());
            // The writer emits upper-case hex.
            QCOMPARE(hex, hex.toUpper());
            QCOMPARE(Entschluesseln(hex, w), klartext);
            QCOMPARE(Entschluesseln(hex.toLower(), w), klartext);
            // A stray last digit is ignored on decryption.
            QCOMPARE(Entschluesseln(hex + QLatin1Char('F'), w), klartext);
            // Replacing the last pair with "G0" empties the whole result. This is skipped for
            // empty text, which has no pair to replace.
            if (!klartext.isEmpty())
                QCOMPARE(Entschluesseln(hex.left(hex.size() - 2) + QStringLiteral("G0"), w), QString());
        }
    }
};

// TstTFDM is declared with Q_OBJECT in this .cpp, so its moc output is included at the end.
QTEST_MAIN(TstTFDM)
#include "tst_tfdm.moc"
