// Speed of the employee search dialog on the data of the contact benchmark
// (100,000 employees, 100,000 debtors): the real dialog, shown offscreen and
// driven by key events. Each keystroke runs from the key-up of the key that
// completes the search text until the grid has painted the rows found.
// Round by round, beside each keystroke, the benchmark measures what it is
// set against: the narrowest plain statement that yields the same rows (the
// floor) and a plain QTableView painting the same rows anew; floor plus
// plain view is the anchor. A shared machine drifts within minutes, so only
// figures taken side by side are compared: each ratio is the median of the
// ratios of its pairs. Run through bench/run mitarbeiter_suchen.
#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTextStream>

#include <functional>
#include <vector>

#include "bench/BenchDaten.h"
#include "tests/support/Programmfixture.h"
#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "tests/support/Modalhelfer.h"
#include "core/TFDM.h"
#include "contact_windows/TFMitarbeiter_suchen.h"
#include "contacts/TKontakt.h"
#include "tests/support/TestDatenbank.h"
#include "contacts/TfdmKontakt.h"

namespace {

using BenchDaten::Malzeuge;
using BenchDaten::ms;
using BenchDaten::pruefen;
using BenchDaten::sekunden;
using BenchDaten::taste;

QTextStream aus(stdout);

// Twenty employees get a last name of their own: nothing else begins
// with "Zwi", so the third key of "Zwi" selects exactly them.
const QString kPraefix = QStringLiteral("Zwi");
const int kPraefixTreffer = 20;
const int kAlle = 100000;

// The plain view's rows: texts held ready, handed out as they are.
class Klartext : public QAbstractTableModel {
public:
    QVector<QStringList> zeilen;
    QStringList titel;
    void neu(const QVector<QStringList>& z)
    {
        beginResetModel();
        zeilen = z;
        endResetModel();
    }
    int rowCount(const QModelIndex& e = QModelIndex()) const override { return e.isValid() ? 0 : zeilen.size(); }
    int columnCount(const QModelIndex& e = QModelIndex()) const override { return e.isValid() ? 0 : titel.size(); }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        return rolle == Qt::DisplayRole ? QVariant(zeilen.at(i.row()).value(i.column())) : QVariant();
    }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override
    {
        if (rolle != Qt::DisplayRole)
            return QVariant();
        return o == Qt::Horizontal ? QVariant(titel.value(s)) : QVariant();
    }
};

// A plain QTableView of the grid's size and columns, with the grid's rows.
struct Klaransicht {
    Klartext modell;
    QTableView ansicht;
    QVector<QStringList> zeilen;

    explicit Klaransicht(DatenGitter* gitter)
    {
        const QAbstractItemModel* m = gitter->model();
        for (int s = 0; s < m->columnCount(); ++s)
            modell.titel << m->headerData(s, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList z;
            for (int s = 0; s < m->columnCount(); ++s)
                z << m->data(m->index(r, s)).toString();
            zeilen << z;
        }
        ansicht.setModel(&modell);
        ansicht.setEditTriggers(QAbstractItemView::NoEditTriggers);
        ansicht.setSelectionBehavior(QAbstractItemView::SelectRows);
        ansicht.setWordWrap(false);
        ansicht.verticalHeader()->setDefaultSectionSize(gitter->verticalHeader()->defaultSectionSize());
        ansicht.resize(gitter->size());
        modell.neu(zeilen);
        for (int s = 0; s < m->columnCount(); ++s)
            ansicht.setColumnWidth(s, gitter->columnWidth(s));
        ansicht.show();
        QApplication::processEvents();
    }

    // The same rows anew, until they are painted.
    double malen()
    {
        Malzeuge zeuge(&ansicht);
        QElapsedTimer t;
        t.start();
        modell.neu(zeilen);
        while (zeuge.gemalteZeilen != zeilen.size()) {
            QApplication::processEvents();
            pruefen(t.elapsed() < 20000, QStringLiteral("die schlichte Ansicht malt nicht"));
        }
        return sekunden(t);
    }
};

void tippe(QLineEdit* feld, const QString& text)
{
    for (const QChar c : text) {
        taste(feld, QEvent::KeyPress, c);
        taste(feld, QEvent::KeyRelease, c);
    }
}

DatenGitter* gitterVon(QDialog* dialog) { return dialog->findChild<DatenGitter*>(QStringLiteral("JvDBGrid1")); }

// One keystroke: an empty field, the text up to its last character typed
// (not timed), then the key-up of the last character timed until the grid
// has painted the expected rows.
double tastendruck(QDialog* dialog, const QString& text, int zeilen)
{
    auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("edNachname"));
    feld->clear();
    tippe(feld, QStringLiteral("\b"));
    tippe(feld, text.left(text.size() - 1));
    return BenchDaten::letzteTaste(feld, gitterVon(dialog), text.back(), zeilen, text);
}

// A statement that yields the rows, run once: its text, the name of its
// one parameter and the value bound to it.
struct Anweisung {
    QString sql;
    QString parameter;
    QString wert;
};

// The floor: the same rows by the narrowest statement.
Anweisung bodenAnweisung(const QString& muster)
{
    return {BenchDaten::bodenSql(QStringLiteral("KONTAKTDATEN.NACHNAME LIKE :S"),
                                 QStringLiteral("KONTAKTDATEN.NACHNAME DESC, KONTAKTDATEN.VORNAME DESC")),
            QStringLiteral("S"), muster};
}

double boden(const Anweisung& a, int zeilen)
{
    DbAbfrage q(FDM->MyCon);
    QElapsedTimer t;
    t.start();
    q.setSQL(a.sql);
    q.setText(a.parameter, a.wert);
    q.open();
    const double s = sekunden(t);
    pruefen(q.recordCount() == zeilen, QStringLiteral("Boden \"%1\": %2 Zeilen").arg(a.wert).arg(q.recordCount()));
    return s;
}

// Runs the dialog once (Start), measures while it is shown and closes it.
void imDialog(const std::function<void(QDialog*)>& messen)
{
    bool gezeigt = false;
    QString fehler;
    beimNaechstenModalenFenster(
        [&](QWidget* w) {
            gezeigt = true;
            auto* dialog = qobject_cast<QDialog*>(w);
            try {
                messen(dialog);
            } catch (const Fehler& e) {
                fehler = e.text();
            }
            dialog->reject();
        },
        30000);
    FMitarbeiter_suchen->Start();
    pruefen(gezeigt, QStringLiteral("der Dialog hat sich nicht geoeffnet"));
    pruefen(fehler.isEmpty(), fehler);
}

// The figures of one measure: per round the keystroke, the floor, the plain
// view (0 where it is not measured) and the anchor they make.
struct Reihe {
    std::vector<double> taste, boden, ansicht, anker, verhaeltnis;

    void runde(double ta, double bo, double an)
    {
        taste.push_back(ta);
        boden.push_back(bo);
        ansicht.push_back(an);
        anker.push_back(bo + an);
        verhaeltnis.push_back(ta / (bo + an));
    }
};

// Rounds of keystroke, floor and (with mitAnsicht) plain view, one after
// the other in each round, after one round that warms the caches.
Reihe runden(QDialog* dialog, int anzahl, const QString& text, const Anweisung& anweisung, int zeilen,
            bool mitAnsicht)
{
    tastendruck(dialog, text, zeilen);
    boden(anweisung, zeilen);
    std::unique_ptr<Klaransicht> klar;
    if (mitAnsicht) {
        klar = std::make_unique<Klaransicht>(gitterVon(dialog));
        klar->malen();
    }
    Reihe r;
    for (int i = 0; i < anzahl; ++i) {
        const double ta = tastendruck(dialog, text, zeilen);
        const double bo = boden(anweisung, zeilen);
        const double an = klar ? klar->malen() : 0.0;
        r.runde(ta, bo, an);
    }
    return r;
}

QString faktor(double x) { return QString::number(x, 'f', 2) + QLatin1Char('x'); }

void bericht(const QString& name, int zeilen, const Reihe& r, const QString& ankerName, const QString& ziel)
{
    const BenchDaten::Zeiten ta = BenchDaten::auswerten(r.taste);
    aus << name << " (" << zeilen << " Zeilen, " << r.taste.size() << " Paare)\n"
        << "  Taste bis gemalt:  " << ms(ta.median) << "   (" << ms(ta.kleinste) << " .. " << ms(ta.groesste) << ")\n"
        << "  Boden (SQL):       " << ms(BenchDaten::median(r.boden)) << "\n";
    if (BenchDaten::median(r.ansicht) > 0)
        aus << "  schlichte Ansicht: " << ms(BenchDaten::median(r.ansicht)) << "\n"
            << "  Anker:             " << ms(BenchDaten::median(r.anker)) << "\n";
    aus << "  Verhaeltnis zu " << ankerName << ": " << faktor(BenchDaten::median(r.verhaeltnis)) << "   Ziel: " << ziel
        << "\n\n";
    aus.flush();
}

void suchzeichenMinimum(const QString& wert)
{
    TestDatenbank::ausfuehren(QStringLiteral("Delete from EINSTELLUNGEN where KEY1 = \"SUCHZEICHEN_MINIMUM\""));
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Insert Into EINSTELLUNGEN (PC_NAME, MITARBEITER_ID, MODUL, KEY1, WERT) "
                            "Values (\"\", 1, \"MITARBEITER\", \"SUCHZEICHEN_MINIMUM\", :W)"));
    q.setText(QStringLiteral("W"), wert);
    q.execute();
}

void benchmark(int paare)
{
    const Anweisung bodenSelektiv = bodenAnweisung(kPraefix + QLatin1Char('%'));

    // At least two characters: the list is already open when the third key
    // comes, which then costs the search and the painting only.
    suchzeichenMinimum(QStringLiteral("2"));
    Reihe offen;
    imDialog([&](QDialog* dialog) { offen = runden(dialog, paare, kPraefix, bodenSelektiv, kPraefixTreffer, true); });

    // At least three characters (the default): the third key unfolds the
    // list (22 steps of 10 px, each followed by a wait of 1 ms) and searches.
    // "%%" is set against the search's own statement, run plainly.
    suchzeichenMinimum(QStringLiteral("3"));
    Reihe zugeklappt, alle;
    imDialog([&](QDialog* dialog) {
        zugeklappt = runden(dialog, paare, kPraefix, bodenSelektiv, kPraefixTreffer, false);
        const Anweisung suche{fdmKontakt->quKontakt->sql(), QStringLiteral("Suchbegriff"), QStringLiteral("%%%")};
        alle = runden(dialog, paare, QStringLiteral("%%"), suche, kAlle, false);
    });

    bericht("Drittes Zeichen \"" + kPraefix + "\", Liste schon offen (Minimum 2)", kPraefixTreffer, offen,
            "Anker (Boden + schlichte Ansicht)", "<= 1.30x");
    bericht("\"%%\", Liste klappt auf (Minimum 3); Boden: die Anweisung der Suche allein", kAlle, alle, "Boden",
            "<= 1.30x; Taste bis gemalt < 2 s: " + QString(BenchDaten::median(alle.taste) < 2.0 ? "ja" : "NEIN"));
    bericht("Zur Information: drittes Zeichen \"" + kPraefix + "\", Liste klappt auf (Minimum 3)", kPraefixTreffer,
            zugeklappt, "Boden", "(keines)");
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Pairs per measure, at least 20: bench/run mitarbeiter_suchen [pairs]
    const int paare = qMax(20, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 25);
    // The offscreen platform reports every change of the window's size
    // limits, which the folding makes at each step.
    BenchDaten::plattformhinweiseAus(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return BenchDaten::mitProgramm(QStringLiteral("bench_mitarbeiter_suchen"), [paare](Programmfixture&) {
        BenchDaten::fensterumgebung(QStringLiteral("001"));
        TestDatenbank::ausfuehren(QStringLiteral(
            "Update KONTAKTDATEN Set NACHNAME = CONCAT(\"Zwicky-\", KONTAKTDATEN_ID) "
            "where KONTAKTDATEN_ID between 40001 and 40020"));
        TestDatenbank::ausfuehren(QStringLiteral("Analyze Table KONTAKTDATEN"));
        benchmark(paare);
    });
}
