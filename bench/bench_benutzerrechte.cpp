// Speed of the user editor's list against the photos of the employees: the
// real window, docked into the main window offscreen and driven by key
// events. Each keystroke runs from the key-up in "Suchbegriff" until the
// grid has painted the rows found. 300 employees have a photo of 150 KB
// each, 300 others none; their surnames begin with "F" and "O", so one key
// lists the one group or the other, the same list but for the photos.
// Pair by pair the list with photos is set against the list without; the
// ratio is the median of the ratios of the pairs. Run through
// bench/run benutzerrechte.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>

#include <vector>

#include "access/TFBenutzerrechte.h"
#include "app/TFMain.h"
#include "bench/BenchDaten.h"
#include "core/TFDM.h"
#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/TestDatenbank.h"

namespace {

using BenchDaten::ms;
using BenchDaten::pruefen;
using BenchDaten::sekunden;

QTextStream aus(stdout);

const int kJeListe = 300;
const int kFotoBytes = 150 * 1024;

// 300 employees whose surnames begin with the letter, each with a photo of
// 150 KB or with none, in the group "Verkauf" and the place "Zürich".
void mitarbeiterAnlegen(QChar buchstabe, bool mitFoto, const QString& gruppe, const QString& plz)
{
    QElapsedTimer t;
    t.start();
    DbAbfrage kontakt(FDM->MyCon);
    kontakt.setSQL(QStringLiteral("Insert Into KONTAKTDATEN (NACHNAME, VORNAME, PLZ_ID, ANREDE_ID, INAKTIV, MITARBEITER) "
                                  "Values (:N, \"Vorname\", :P, 1, \"N\", \"J\")"));
    DbAbfrage ma(FDM->MyCon);
    ma.setSQL(QStringLiteral("Insert Into MITARBEITER (KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT, GESPERRT, "
                             "BENUTZERGRUPPE_ID, INAKTIV, FOTO) Values (LAST_INSERT_ID(), :N, :L, "
                             "\"0123456789ABCDEF0123456789ABCDEF\", \"N\", :G, \"N\", :F)"));
    for (int i = 0; i < kJeListe; ++i) {
        const QString nr = QStringLiteral("%1%2").arg(buchstabe).arg(i, 4, 10, QLatin1Char('0'));
        kontakt.setText(QStringLiteral("N"), buchstabe + QStringLiteral("amilie-") + nr);
        kontakt.setZahl(QStringLiteral("P"), plz);
        kontakt.execute();
        ma.setText(QStringLiteral("N"), nr);
        ma.setText(QStringLiteral("L"), nr.toLower());
        ma.setZahl(QStringLiteral("G"), gruppe);
        if (mitFoto) {
            // Bytes that differ from row to row, as photos do.
            QByteArray foto(kFotoBytes, '\0');
            for (int b = 0; b < foto.size(); ++b)
                foto[b] = char((b * 131 + i * 7919) >> 3);
            ma.setBytes(QStringLiteral("F"), foto);
        } else {
            ma.setNull(QStringLiteral("F"));
        }
        ma.execute();
    }
    aus << kJeListe << " Mitarbeiter " << (mitFoto ? "mit Foto" : "ohne Foto") << ": " << ms(sekunden(t)) << "\n";
    aus.flush();
}

// One keystroke: the field emptied without a rebuild, the key pressed, and
// its key-up timed until the grid has painted the rows of the list.
double tastendruck(QLineEdit* feld, DatenGitter* gitter, QChar c)
{
    feld->clear();
    return BenchDaten::letzteTaste(feld, gitter, c, kJeListe, QString(c));
}

void benchmark(int paare)
{
    FMain->findChild<QAction*>(QStringLiteral("actBenutzerrechte_mutieren"))->trigger();
    pruefen(FBenutzerrechte && FBenutzerrechte->isVisible(), QStringLiteral("das Fenster hat sich nicht geoeffnet"));
    auto* feld = FBenutzerrechte->findChild<QLineEdit*>(QStringLiteral("edSuche"));
    auto* gitter = FBenutzerrechte->findChild<DatenGitter*>(QStringLiteral("JvDBGrid1"));
    pruefen(gitter->SortedField() == QLatin1String("NACHNAME"), QStringLiteral("die Liste ist nicht nach Nachname sortiert"));

    const QChar mitFoto = QLatin1Char('f');
    const QChar ohneFoto = QLatin1Char('o');
    tastendruck(feld, gitter, mitFoto);
    tastendruck(feld, gitter, ohneFoto);

    std::vector<double> mit, ohne, verhaeltnis;
    for (int i = 0; i < paare; ++i) {
        // Each pair in turn begins with the other list, so a drift of the
        // machine weighs on both alike.
        double m = 0;
        double o = 0;
        if (i % 2 == 0) {
            m = tastendruck(feld, gitter, mitFoto);
            o = tastendruck(feld, gitter, ohneFoto);
        } else {
            o = tastendruck(feld, gitter, ohneFoto);
            m = tastendruck(feld, gitter, mitFoto);
        }
        mit.push_back(m);
        ohne.push_back(o);
        verhaeltnis.push_back(m / o);
    }

    const BenchDaten::Zeiten zm = BenchDaten::auswerten(mit);
    const BenchDaten::Zeiten zo = BenchDaten::auswerten(ohne);
    const double v = BenchDaten::median(verhaeltnis);
    aus << "Taste bis gemalt, " << kJeListe << " Zeilen (" << paare << " Paare)\n"
        << "  mit Fotos (150 KB):  " << ms(zm.median) << "   (" << ms(zm.kleinste) << " .. " << ms(zm.groesste) << ")\n"
        << "  ohne Fotos (Anker):  " << ms(zo.median) << "   (" << ms(zo.kleinste) << " .. " << ms(zo.groesste) << ")\n"
        << "  Verhaeltnis zum Anker: " << QString::number(v, 'f', 2) << "x   Ziel: <= 1.20x: "
        << (v <= 1.2 ? "ja" : "NEIN") << "\n";
    aus.flush();
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Pairs, at least 20: bench/run benutzerrechte [pairs]
    const int paare = qMax(20, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 25);
    BenchDaten::plattformhinweiseAus(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return BenchDaten::mitProgramm(QStringLiteral("bench_benutzerrechte"), [paare](Programmfixture& fx) {
        fx.anmelden({{QStringLiteral("100"), QStringLiteral("003"), 64}});
        const QString gruppe = Programmfixture::gruppeAnlegen(QStringLiteral("Verkauf"));
        const QString plz = TestDatenbank::einfuegen(QStringLiteral("Insert Into PLZ (PLZ, ORT) Values (:P, :O)"),
                                                     {{QStringLiteral("P"), QStringLiteral("8000")},
                                                      {QStringLiteral("O"), QStringLiteral("Zürich")}});
        mitarbeiterAnlegen(QLatin1Char('F'), true, gruppe, plz);
        mitarbeiterAnlegen(QLatin1Char('O'), false, gruppe, plz);
        TestDatenbank::ausfuehren(QStringLiteral("Analyze Table KONTAKTDATEN, MITARBEITER"));

        // The test has signed in: the main window opens without a sign-in.
        TFMain::Anmeldung = nullptr;
        FMain->show();
        QApplication::processEvents();
        benchmark(paare);
    });
}
