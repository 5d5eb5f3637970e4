// Speed of opening the employee window on one employee with a photo of about
// 200 KB, on the data of the contact benchmark (100,000 employees, 100,000
// debtors): the real window, shown offscreen. Each figure runs from Start
// until the window is shown (Start returns), and further until it has been
// painted; the median of repeated runs, set against the plain
// statement that reads that employee's row with its photo (the floor).
// Run through bench/run mitarbeiterverwaltung.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "BenchDaten.h"
#include "DbAbfrage.h"
#include "Fehleranzeige.h"
#include "Globale.h"
#include "Meldungen.h"
#include "TDB_Key.h"
#include "TFDM.h"
#include "TFMainSchnittstelle.h"
#include "TFMitarbeiterverwaltung.h"
#include "TestDatenbank.h"
#include "TfdmBenutzerrechte.h"
#include "TfdmKontakt.h"

namespace {

using BenchDaten::sekunden;

QTextStream aus(stdout);

// An employee without a photo of the contact benchmark's own.
const QString kMitarbeiter = QStringLiteral("54321");
const int kLaeufe = 31;

class Hauptfenster : public TFMainSchnittstelle {
public:
    void Menu_sperren() override {}
    void Menu_freigeben() override {}
    QPixmap imglWorstCase() const override { return QPixmap(); }
};

// The offscreen platform's notes on what it cannot do are no news here.
QtMessageHandler g_vorherigeAusgabe = nullptr;
void ausgabe(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        g_vorherigeAusgabe(typ, kontext, text);
}

void pruefen(bool bedingung, const QString& text)
{
    if (!bedingung)
        throw Fehler("Benchmark ungueltig: " + text);
}

// The window must open without a single box; one would make the figure
// meaningless.
class KeineMeldung : public Meldungen::Dienst {
public:
    int zeigen(const Meldungen::Anfrage& a) override
    {
        aus << "Meldung: " << a.text << "\n";
        aus.flush();
        ++anzahl;
        return a.vorgabe != Meldungen::KeinKnopf ? a.vorgabe : int(Meldungen::Ok);
    }
    int anzahl = 0;
};

// A photograph-like JPEG of at least the given size: noise does not
// compress, so the picture grows until it is large enough.
QByteArray foto(int mindestens)
{
    QRandomGenerator zufall(4711);
    for (int breite = 320;; breite += 40) {
        QImage bild(breite, breite * 5 / 4, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x)
                zeile[x] = qRgb(x % 256, y % 256, int(zufall.bounded(256)));
        }
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "JPEG", 85);
        if (daten.size() >= mindestens)
            return daten;
    }
}

// Notes when the window has been painted. (The offscreen screen is smaller
// than the window: the photo itself lies outside it and is never painted.)
class Malzeuge : public QObject {
public:
    bool gemalt = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

struct Messung {
    double median = 0;
    double kleinste = 0;
    double groesste = 0;
};

Messung auswerten(std::vector<double> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    return {zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back()};
}

QString ms(double s) { return QString::number(s * 1000.0, 'f', 2) + " ms"; }

void benchmark(int fotoGroesse)
{
    TFMitarbeiterverwaltung* fenster = FMitarbeiterverwaltung;
    auto* bild = fenster->findChild<QLabel*>(QStringLiteral("imgMitarbeiter"));
    Malzeuge zeuge;
    fenster->installEventFilter(&zeuge);

    std::vector<double> gezeigt, gemalt;
    // The first runs warm the caches and the server's buffer pool.
    for (int i = -3; i < kLaeufe; ++i) {
        zeuge.gemalt = false;
        QElapsedTimer t;
        t.start();
        fenster->Start(QString(), kMitarbeiter);
        const double bisGezeigt = sekunden(t);
        while (!zeuge.gemalt) {
            QApplication::processEvents();
            pruefen(t.elapsed() < 20000, QStringLiteral("das Fenster wird nicht gemalt"));
        }
        const double bisGemalt = sekunden(t);
        pruefen(fenster->isVisible(), QStringLiteral("das Fenster ist nicht offen"));
        pruefen(fenster->findChild<QLineEdit*>(QStringLiteral("edPersNr"))->text() == QStringLiteral("054321"),
                QStringLiteral("falscher Mitarbeiter"));
        pruefen(!bild->pixmap().isNull() && bild->pixmap().height() == 250, QStringLiteral("kein Foto gezeigt"));
        fenster->close();
        QApplication::processEvents();
        if (i >= 0) {
            gezeigt.push_back(bisGezeigt);
            gemalt.push_back(bisGemalt);
        }
    }

    // The floor: the employee's row with its contact row and photo, by key.
    DbAbfrage q(FDM->MyCon);
    std::vector<double> boden;
    for (int i = -3; i < kLaeufe; ++i) {
        QElapsedTimer t;
        t.start();
        q.setSQL(QStringLiteral("Select * from MITARBEITER inner join KONTAKTDATEN "
                                "on MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID "
                                "where MITARBEITER.MITARBEITER_ID = :id"));
        q.setZahl(QStringLiteral("id"), kMitarbeiter);
        q.open();
        if (i >= 0)
            boden.push_back(sekunden(t));
        pruefen(q.feldBytes(QStringLiteral("FOTO")).size() == fotoGroesse, QStringLiteral("Boden: Foto"));
    }

    const Messung g = auswerten(gezeigt);
    const Messung m = auswerten(gemalt);
    const Messung b = auswerten(boden);
    aus << "Mitarbeiterfenster oeffnen, MITARBEITER_ID " << kMitarbeiter << ", Foto " << fotoGroesse << " Bytes ("
        << kLaeufe << " Laeufe)\n"
        << "  Start bis gezeigt:  " << ms(g.median) << "   (" << ms(g.kleinste) << " .. " << ms(g.groesste) << ")\n"
        << "  Start bis gemalt:   " << ms(m.median) << "   (" << ms(m.kleinste) << " .. " << ms(m.groesste) << ")\n"
        << "  Boden (eine Zeile mit Foto): " << ms(b.median) << "\n"
        << "  Verhaeltnis gezeigt/Boden: " << QString::number(g.median / b.median, 'f', 1)
        << "   Ziel: Start bis gezeigt < 300 ms\n\n";
    aus.flush();
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    g_vorherigeAusgabe = qInstallMessageHandler(ausgabe);
    KeineMeldung meldungen;
    Meldungen::setDienst(&meldungen);
    try {
        TestDatenbank::anlegen("bench_mitarbeiterverwaltung");
        fdmDB_Key = new TfdmDB_Key(&app);
        fdmKontakt = new TfdmKontakt(&app);
        fdmBenutzerrechte = new TfdmBenutzerrechte(&app);
        Hauptfenster haupt;
        FMain = &haupt;
        BenchDaten::fuellen();
        const QByteArray daten = foto(200 * 1024);
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Update MITARBEITER Set FOTO = :Foto where MITARBEITER_ID = :id"));
        q.setBytes(QStringLiteral("Foto"), daten);
        q.setZahl(QStringLiteral("id"), kMitarbeiter);
        q.execute();
        // The employees' group (key 1) may open the window; employee 1 signs in.
        TestDatenbank::ausfuehren(QStringLiteral(
            "Insert Into ZUGRIFFSRECHTE (MODUL, SUBMODUL, BENUTZERGRUPPE_ID, USER_ID, `USER`, BUTTON) "
            "Values (\"200\", \"002\", 1, 0, 64, 0)"));
        User.Mitarbeiter_ID = QStringLiteral("1");
        FMitarbeiterverwaltung = new TFMitarbeiterverwaltung;
        benchmark(daten.size());
        pruefen(meldungen.anzahl == 0, QStringLiteral("Meldungen beim Oeffnen"));
        delete FMitarbeiterverwaltung.data();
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
