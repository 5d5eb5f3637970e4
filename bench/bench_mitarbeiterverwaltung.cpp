// Speed of opening the employee window on one employee with a photo of about
// 200 KB, on the data of the contact benchmark (100,000 employees, 100,000
// debtors): the program's window, shown offscreen in its main window. Each figure runs from Start
// until the window is shown (Start returns), and further until it has been
// painted; the median of repeated runs, set against the plain
// statement that reads that employee's row with its photo (the floor),
// measured round by round beside it; the ratio is the median of the rounds'.
// Run through bench/run mitarbeiterverwaltung.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTextStream>

#include <vector>

#include "bench/BenchDaten.h"
#include "app/TFMain.h"
#include "tests/support/Programmfixture.h"
#include "platform/DbAbfrage.h"
#include "core/TFDM.h"
#include "contact_windows/TFMitarbeiterverwaltung.h"
#include "tests/support/TestDatenbank.h"

namespace {

using BenchDaten::ms;
using BenchDaten::pruefen;
using BenchDaten::sekunden;

QTextStream aus(stdout);

// An employee without a photo of the contact benchmark's own.
const QString kMitarbeiter = QStringLiteral("54321");
const int kLaeufe = 31;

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

void benchmark(int fotoGroesse)
{
    TFMitarbeiterverwaltung* fenster = FMitarbeiterverwaltung;
    auto* bild = fenster->findChild<QLabel*>(QStringLiteral("imgMitarbeiter"));
    Malzeuge zeuge;
    fenster->installEventFilter(&zeuge);

    // The floor: the employee's row with its contact row and photo, by key.
    DbAbfrage q(FDM->MyCon);
    const auto boden = [&] {
        QElapsedTimer t;
        t.start();
        q.setSQL(QStringLiteral("Select * from MITARBEITER inner join KONTAKTDATEN "
                                "on MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID "
                                "where MITARBEITER.MITARBEITER_ID = :id"));
        q.setZahl(QStringLiteral("id"), kMitarbeiter);
        q.open();
        const double s = sekunden(t);
        pruefen(q.feldBytes(QStringLiteral("FOTO")).size() == fotoGroesse, QStringLiteral("Boden: Foto"));
        return s;
    };

    // Round by round the window and then its floor, so both see the same
    // machine; the first rounds warm the caches and the server's buffer pool.
    std::vector<double> gezeigt, gemalt, bodenZeiten, verhaeltnis;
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
        const double bo = boden();
        if (i >= 0) {
            gezeigt.push_back(bisGezeigt);
            gemalt.push_back(bisGemalt);
            bodenZeiten.push_back(bo);
            verhaeltnis.push_back(bisGezeigt / bo);
        }
    }

    const BenchDaten::Zeiten g = BenchDaten::auswerten(gezeigt);
    const BenchDaten::Zeiten m = BenchDaten::auswerten(gemalt);
    const BenchDaten::Zeiten b = BenchDaten::auswerten(bodenZeiten);
    aus << "Mitarbeiterfenster oeffnen, MITARBEITER_ID " << kMitarbeiter << ", Foto " << fotoGroesse << " Bytes ("
        << kLaeufe << " Laeufe)\n"
        << "  Start bis gezeigt:  " << ms(g.median) << "   (" << ms(g.kleinste) << " .. " << ms(g.groesste) << ")\n"
        << "  Start bis gemalt:   " << ms(m.median) << "   (" << ms(m.kleinste) << " .. " << ms(m.groesste) << ")\n"
        << "  Boden (eine Zeile mit Foto): " << ms(b.median) << "\n"
        << "  Verhaeltnis gezeigt/Boden: " << QString::number(BenchDaten::median(verhaeltnis), 'f', 1)
        << "   Ziel: Start bis gezeigt < 300 ms\n\n";
    aus.flush();
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BenchDaten::plattformhinweiseAus(QStringLiteral("This plugin does not support"));
    return BenchDaten::mitProgramm(QStringLiteral("bench_mitarbeiterverwaltung"), [](Programmfixture& fx) {
        BenchDaten::fensterumgebung(QStringLiteral("002"));
        const QByteArray daten = foto(200 * 1024);
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Update MITARBEITER Set FOTO = :Foto where MITARBEITER_ID = :id"));
        q.setBytes(QStringLiteral("Foto"), daten);
        q.setZahl(QStringLiteral("id"), kMitarbeiter);
        q.execute();
        // The program's window is a child of the main window, which must
        // be shown for it to show; nobody signs in.
        TFMain::Anmeldung = nullptr;
        FMain->showMaximized();
        benchmark(daten.size());
        // The window must open without a single box; one would make the
        // figure meaningless.
        pruefen(fx.meldungen().boxen().isEmpty(), QStringLiteral("Meldungen beim Oeffnen"));
    });
}
