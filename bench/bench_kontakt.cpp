// Speed of the contact search and load on a database of realistic size:
// 100,000 employees (5,000 of them with a 20 KB photo) and 100,000 debtors.
// Each figure is the median of repeated runs, set against the narrowest
// plain statement that yields the same rows (the floor), with the bytes the
// server sent. Run through bench/run kontakt; the database is made on the
// private server like a test database and dropped at the end.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench/BenchDaten.h"
#include "tests/support/Programmfixture.h"
#include "platform/DbAbfrage.h"
#include "core/TFDM.h"
#include "contacts/TKontakt.h"
#include "tests/support/TestDatenbank.h"
#include "contacts/TfdmKontakt.h"

namespace {

using BenchDaten::bodenSql;
using BenchDaten::median;
using BenchDaten::ms;
using BenchDaten::pruefen;
using BenchDaten::sekunden;

QTextStream aus(stdout);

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
    return BenchDaten::mitProgramm(QStringLiteral("bench_kontakt"), [](Programmfixture&) {
        BenchDaten::fuellen();
        benchmark();
    });
}
