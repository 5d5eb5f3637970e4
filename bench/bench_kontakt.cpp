// Speed of the contact search and load on a database of realistic size:
// 100,000 employees (5,000 of them with a 20 KB photo) and 100,000 debtors.
// Each figure is the median of repeated runs, set against the narrowest
// plain statement that yields the same rows (the floor), with the bytes the
// server sent. Run through bench/run_kontakt; the database is made on the
// private server like a test database and dropped at the end.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

#include "DbAbfrage.h"
#include "Fehleranzeige.h"
#include "TFDM.h"
#include "TKontakt.h"
#include "TestDatenbank.h"
#include "TfdmKontakt.h"

namespace {

QTextStream aus(stdout);

// 0 .. 99,999 from five cross-joined digit tables.
const char* kZahlen =
    "(Select a.Z + 10 * b.Z + 100 * c.Z + 1000 * d.Z + 10000 * e.Z As N "
    "from BENCH_ZIFFER a, BENCH_ZIFFER b, BENCH_ZIFFER c, BENCH_ZIFFER d, BENCH_ZIFFER e) x";

double sekunden(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

void schritt(const QString& text, const QString& sql)
{
    QElapsedTimer t;
    t.start();
    TestDatenbank::ausfuehren(sql);
    aus << QStringLiteral("  %1: %2 s\n").arg(text).arg(sekunden(t), 0, 'f', 2);
    aus.flush();
}

void fuellen()
{
    QElapsedTimer gesamt;
    gesamt.start();
    aus << "Fuellen der Datenbank:\n";
    TestDatenbank::ausfuehren("Create Table BENCH_ZIFFER (Z INT PRIMARY KEY)");
    TestDatenbank::ausfuehren("Insert Into BENCH_ZIFFER Values (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)");
    TestDatenbank::ausfuehren("Insert Into LAENDER (LAND_ID, LAND) Values (1, \"Schweiz\")");
    schritt("1000 Postleitzahlen",
            QStringLiteral("Insert Into PLZ (PLZ_ID, PLZ, ORT, LAENDER_ID) "
                           "Select N + 1, LPAD(N + 1000, 4, \"0\"), CONCAT(\"Ort \", N), 1 from %1 where N < 1000")
                .arg(QLatin1String(kZahlen)));
    // Employees: contact keys 1 .. 100,000. Twenty employees share each
    // last-name stem, so a prefix of a stem matches about 20 rows.
    schritt("100000 Kontakte (Mitarbeiter)",
            QStringLiteral(
                "Insert Into KONTAKTDATEN (KONTAKTDATEN_ID, INAKTIV, ANREDE_ID, TITEL_ID, GESCHLECHT_ID, VORNAME, "
                "NACHNAME, ABTEILUNG, STRASSE1, PLZ_ID, TEL_P, TEL_G1, HANDY, EMAIL_G, GEBURTSTAG, ZIVILSTAND_ID, "
                "KONTOINHABER1, IBAN1, MITARBEITER, DEBITOR, KREDITOR, WEBKONTAKT) "
                "Select N + 1, \"N\", 1, 1, 1, CONCAT(\"Vorname\", N MOD 97), "
                "CONCAT(\"Nachname\", LPAD((N + 1) DIV 20, 4, \"0\"), \"-\", (N + 1) MOD 20), \"Werk\", "
                "CONCAT(\"Hauptstrasse \", N), 1 + N MOD 1000, CONCAT(\"044 \", N), CONCAT(\"058 \", N), "
                "CONCAT(\"079 \", N), CONCAT(\"m\", N, \"@firma.ch\"), \"1960-01-01\" + INTERVAL (N MOD 15000) DAY, 1, "
                "CONCAT(\"Vorname Nachname \", N), CONCAT(\"CH93 0076 2011 6238 \", N), \"J\", \"N\", \"N\", \"N\" "
                "from %1")
                .arg(QLatin1String(kZahlen)));
    schritt("100000 Mitarbeiter",
            QStringLiteral(
                "Insert Into MITARBEITER (MITARBEITER_ID, KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT, "
                "GESPERRT, BENUTZERGRUPPE_ID, ABTEILUNG_ID, MA_ANG_STATUS_ID, DATUM_ESD_MESSUNG, ANMERKUNGEN, INAKTIV) "
                "Select N + 1, N + 1, LPAD(N + 1, 6, \"0\"), CONCAT(\"user\", N + 1), UPPER(MD5(N)), \"N\", 1, 1, 1, "
                "\"2000-01-01\", CONCAT(\"Anmerkung zu Mitarbeiter \", N + 1), \"N\" from %1")
                .arg(QLatin1String(kZahlen)));
    schritt("5000 Fotos zu 20 KB",
            "Update MITARBEITER Set FOTO = REPEAT(UNHEX(\"FFD8FFE0\"), 5120) where MITARBEITER_ID MOD 20 = 0");
    schritt("100000 Kontakte (Debitoren)",
            QStringLiteral(
                "Insert Into KONTAKTDATEN (KONTAKTDATEN_ID, INAKTIV, ANREDE_ID, TITEL_ID, GESCHLECHT_ID, FIRMA, "
                "VORNAME, NACHNAME, STRASSE1, PLZ_ID, TEL_G1, EMAIL_G, MITARBEITER, DEBITOR, KREDITOR, WEBKONTAKT) "
                "Select N + 100001, \"N\", 1, 1, 1, CONCAT(\"Firma \", N), CONCAT(\"Vorname\", N MOD 89), "
                "CONCAT(\"Kunde\", N), CONCAT(\"Industriestrasse \", N), 1 + N MOD 1000, CONCAT(\"044 \", N), "
                "CONCAT(\"info\", N, \"@kunde.ch\"), \"N\", \"J\", \"N\", \"N\" from %1")
                .arg(QLatin1String(kZahlen)));
    schritt("100000 Debitoren",
            QStringLiteral(
                "Insert Into DEBITOREN (DEBITOR_ID, KONTAKTDATEN_ID, DEBITOR_SEIT, INAKTIV, DEBITORNR, DEBITORNR_RE, "
                "DEBITORNR_WE, DEBITOR_SHOP_ID, DEBITOREN_GRUPPE_ID, SKONTO_TAGE, SKONTO_PROZENT, ZAHLUNGSZIEL, "
                "KREDITLIMIT, RABATT_PROZENT, WERBESTUFE) "
                "Select N + 1, N + 100001, \"2020-01-01\", \"N\", N + 10000, N + 10000, N + 10000, 1, 0, 10, \"0\", "
                "30, 0, \"0\", \"0\" from %1")
                .arg(QLatin1String(kZahlen)));
    TestDatenbank::ausfuehren("Analyze Table KONTAKTDATEN, MITARBEITER, DEBITOREN, PLZ");
    aus << QStringLiteral("  gesamt: %1 s\n\n").arg(sekunden(gesamt), 0, 'f', 2);
}

qint64 bytesSent()
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL("SHOW SESSION STATUS LIKE \"Bytes_sent\"");
    q.open();
    return q.feldText("Value").toLongLong();
}

struct Messung {
    double median = 0;  // seconds
    qint64 bytesVorher = 0;
    qint64 bytesNachher = 0;
    int laeufe = 0;
    qint64 bytesProLauf() const { return (bytesNachher - bytesVorher) / laeufe; }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times f and its floor alternately, so that both see the same load of the
// machine; the bytes are counted in a separate pass of each.
std::pair<Messung, Messung> messen(int laeufe, const std::function<void()>& f, const std::function<void()>& boden)
{
    f(); // warm-up: caches and the server's buffer pool
    boden();
    std::vector<double> zf, zb;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        zf.push_back(sekunden(t));
        t.start();
        boden();
        zb.push_back(sekunden(t));
    }
    Messung mf, mb;
    mf.median = median(zf);
    mb.median = median(zb);
    mf.laeufe = mb.laeufe = std::min(laeufe, 5);
    for (Messung* m : {&mf, &mb}) {
        m->bytesVorher = bytesSent();
        for (int i = 0; i < m->laeufe; ++i)
            (m == &mf ? f : boden)();
        m->bytesNachher = bytesSent();
    }
    return {mf, mb};
}

QString ms(double s) { return QString::number(s * 1000.0, 'f', 2) + " ms"; }

void bericht(const QString& name, int zeilen, const Messung& m, const Messung& boden, const QString& ziel)
{
    aus << name << " (" << zeilen << " Zeilen)\n"
        << "  Median:      " << ms(m.median) << "   Bytes_sent " << m.bytesVorher << " -> " << m.bytesNachher
        << " (" << m.bytesProLauf() << " je Lauf)\n"
        << "  Boden:       " << ms(boden.median) << "   Bytes_sent " << boden.bytesVorher << " -> "
        << boden.bytesNachher << " (" << boden.bytesProLauf() << " je Lauf)\n"
        << "  Verhaeltnis: " << QString::number(m.median / boden.median, 'f', 2) << "   Ziel: " << ziel << "\n\n";
    aus.flush();
}

// The narrowest statement with the rows of the employee search: the same
// joins and conditions, only the key selected.
QString bodenSql(const QString& bedingung, const QString& sortierung)
{
    return "Select MITARBEITER.MITARBEITER_ID from MITARBEITER, KONTAKTDATEN, PLZ, LAENDER, VORGABEN_ANREDE, "
           "VORGABEN_TITEL, VORGABEN_ABTEILUNG, VORGABEN_MA_ANG_STATUS "
           "where MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID and "
           + bedingung
           + " and KONTAKTDATEN.PLZ_ID = PLZ.PLZ_ID and KONTAKTDATEN.ANREDE_ID = VORGABEN_ANREDE.ANREDE_ID "
             "and KONTAKTDATEN.TITEL_ID = VORGABEN_TITEL.TITEL_ID "
             "and MITARBEITER.ABTEILUNG_ID = VORGABEN_ABTEILUNG.ABTEILUNG_ID "
             "and MITARBEITER.MA_ANG_STATUS_ID = VORGABEN_MA_ANG_STATUS.MA_ANG_STATUS_ID "
             "and KONTAKTDATEN.MITARBEITER = \"J\" and MITARBEITER.INAKTIV <> \"J\" "
             "and PLZ.LAENDER_ID = LAENDER.LAND_ID order by "
           + sortierung;
}

int bodenZeilen = 0;

void boden(DbAbfrage& q, const QString& sql, const QString& wert, bool alsZahl = false)
{
    q.setSQL(sql);
    if (alsZahl)
        q.setWert("S", wert.toLongLong());
    else
        q.setText("S", wert);
    q.open();
    bodenZeilen = q.recordCount();
}

void pruefen(bool bedingung, const QString& text)
{
    if (!bedingung)
        throw Fehler("Benchmark ungueltig: " + text);
}

void benchmark()
{
    TKontakt k;
    k.Init("Mitarbeiter");
    DbAbfrage& ergebnis = *fdmKontakt->quKontakt;
    DbAbfrage bq(FDM->MyCon);

    // 1. A selective last-name prefix, as the employee search runs it while the user types.
    const QString praefix = "Nachname1234";
    const auto [m1, b1] = messen(
        101, [&] { k.Suchen(praefix, "NACHNAME", false); },
        [&] {
            boden(bq,
                  bodenSql("KONTAKTDATEN.NACHNAME LIKE :S", "KONTAKTDATEN.NACHNAME DESC, KONTAKTDATEN.VORNAME DESC"),
                  praefix + "%");
        });
    const int z1 = ergebnis.recordCount();
    pruefen(z1 == bodenZeilen && z1 == 20, "Praefix: Zeilenzahl");
    pruefen(!ergebnis.hatFeld("FOTO"), "das Suchergebnis traegt FOTO");
    bericht("Suchen \"" + praefix + "\" nach NACHNAME", z1, m1, b1, "<= 1.5 x Boden");

    // 2. "%%": every employee.
    const auto [m2, b2] = messen(
        7, [&] { k.Suchen("%%", "PERSONALNUMMER", false); },
        [&] {
            boden(bq,
                  bodenSql("MITARBEITER.PERSONALNUMMER LIKE :S",
                           "MITARBEITER.PERSONALNUMMER DESC, KONTAKTDATEN.NACHNAME DESC, KONTAKTDATEN.VORNAME DESC"),
                  "%%%");
        });
    const int z2 = ergebnis.recordCount();
    pruefen(z2 == bodenZeilen && z2 == 100000, "%%: Zeilenzahl");
    bericht("Suchen \"%%\" nach PERSONALNUMMER", z2, m2, b2, "< 2 s, keine Fotobytes (5000 x 20 KB = 102 MB)");

    // 3. Search by key and load, as the employee window and the password change do.
    const QString schluessel = "54320"; // an employee with a photo
    const auto [m3, b3] = messen(
        101,
        [&] {
            k.Suchen(schluessel, "MITARBEITER_ID", false);
            k.LadeDaten();
        },
        [&] {
            boden(bq, bodenSql("MITARBEITER.MITARBEITER_ID = :S", "MITARBEITER.MITARBEITER_ID DESC"), schluessel,
                  true);
        });
    pruefen(k.Mitarbeiter_ID == schluessel && bodenZeilen == 1, "Laden: falscher Mitarbeiter");
    bericht("Suchen + LadeDaten nach MITARBEITER_ID " + schluessel, 1, m3, b3, "< 50 ms");

    // 3b. The same with the photo read, as the employee window shows it.
    const auto [m4, b4] = messen(
        101,
        [&] {
            k.Suchen(schluessel, "MITARBEITER_ID", false);
            k.LadeDaten();
            pruefen(k.Foto.Daten().size() == 20480, "Foto: Groesse");
        },
        [&] {
            bq.setSQL("Select FOTO from MITARBEITER where MITARBEITER_ID = :S");
            bq.setWert("S", schluessel.toLongLong());
            bq.open();
        });
    bericht("Suchen + LadeDaten + Foto nach MITARBEITER_ID " + schluessel, 1, m4, b4,
            "(zur Information; Boden: nur das Foto)");
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        TestDatenbank::anlegen("bench_kontakt");
        fdmKontakt = new TfdmKontakt(&app);
        fuellen();
        benchmark();
        TestDatenbank::entfernen();
    } catch (const Fehler& e) {
        aus << e.klassenName() << ": " << e.text() << "\n";
        aus.flush();
        try {
            TestDatenbank::entfernen();
        } catch (...) {
        }
        return 1;
    }
    return 0;
}
