// Speed of the employee search dialog on the data of the contact benchmark
// (100,000 employees, 100,000 debtors): the real dialog, shown offscreen and
// driven by key events. Each figure runs from the key-up of the key that
// completes the search text until the grid has painted the rows found, the
// median of repeated runs, set against the narrowest plain statement that
// yields the same rows (the floor). Run through bench/run mitarbeiter_suchen.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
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

using BenchDaten::ms;
using BenchDaten::pruefen;
using BenchDaten::sekunden;

QTextStream aus(stdout);

// Twenty employees get a last name of their own: nothing else begins
// with "Zwi", so the third key of "Zwi" selects exactly them.
const QString kPraefix = QStringLiteral("Zwi");
const int kPraefixTreffer = 20;
const int kAlle = 100000;

// Notes the row count of the grid at each painting of its rows.
class Malzeuge : public QObject {
public:
    explicit Malzeuge(DatenGitter* gitter) : m_gitter(gitter) { gitter->viewport()->installEventFilter(this); }
    int gemalteZeilen = -1;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            gemalteZeilen = m_gitter->model()->rowCount();
        return false;
    }

private:
    DatenGitter* m_gitter;
};

void taste(QLineEdit* feld, QEvent::Type art, QChar c)
{
    const int code = c == QLatin1Char('\b') ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
    QKeyEvent e(art, code, Qt::NoModifier, c == QLatin1Char('\b') ? QString() : QString(c));
    QApplication::sendEvent(feld, &e);
}

void tippe(QLineEdit* feld, const QString& text)
{
    for (const QChar c : text) {
        taste(feld, QEvent::KeyPress, c);
        taste(feld, QEvent::KeyRelease, c);
    }
}

struct Messung : BenchDaten::Zeiten {
    Messung() = default;
    Messung(const BenchDaten::Zeiten& z) : BenchDaten::Zeiten(z) {}
    double verarbeitet = -1; // median until the key-up was handled, before painting
};

struct Lauf {
    double verarbeitet;
    double gezeigt;
};

// One run: an empty field, the text up to its last character typed (not
// timed), then the key-up of the last character timed until the grid has
// painted the expected rows.
Lauf tastendruck(QDialog* dialog, const QString& text, int zeilen)
{
    auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("edNachname"));
    auto* gitter = dialog->findChild<DatenGitter*>(QStringLiteral("JvDBGrid1"));
    Malzeuge zeuge(gitter);
    feld->clear();
    tippe(feld, QStringLiteral("\b"));
    tippe(feld, text.left(text.size() - 1));
    QApplication::processEvents();
    const QChar letztes = text.back();
    taste(feld, QEvent::KeyPress, letztes);
    zeuge.gemalteZeilen = -1;

    QElapsedTimer t;
    t.start();
    taste(feld, QEvent::KeyRelease, letztes);
    const double verarbeitet = sekunden(t);
    while (zeuge.gemalteZeilen != zeilen) {
        QApplication::processEvents();
        pruefen(t.elapsed() < 20000, QStringLiteral("\"%1\": das Gitter zeigt keine %2 Zeilen (%3)")
                                         .arg(text)
                                         .arg(zeilen)
                                         .arg(gitter->model()->rowCount()));
    }
    return {verarbeitet, sekunden(t)};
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

Messung taste_n(QDialog* dialog, int laeufe, const QString& text, int zeilen)
{
    tastendruck(dialog, text, zeilen); // warm-up: caches and the server's buffer pool
    std::vector<double> zeiten, verarbeitet;
    for (int i = 0; i < laeufe; ++i) {
        const Lauf l = tastendruck(dialog, text, zeilen);
        zeiten.push_back(l.gezeigt);
        verarbeitet.push_back(l.verarbeitet);
    }
    Messung m = BenchDaten::auswerten(zeiten);
    m.verarbeitet = BenchDaten::median(verarbeitet);
    return m;
}

Messung boden(int laeufe, const QString& muster, int zeilen)
{
    DbAbfrage q(FDM->MyCon);
    const QString sql = BenchDaten::bodenSql(QStringLiteral("KONTAKTDATEN.NACHNAME LIKE :S"),
                                             QStringLiteral("KONTAKTDATEN.NACHNAME DESC, KONTAKTDATEN.VORNAME DESC"));
    std::vector<double> zeiten;
    // The first runs warm the caches and are not counted.
    for (int i = -3; i < laeufe; ++i) {
        QElapsedTimer t;
        t.start();
        q.setSQL(sql);
        q.setText(QStringLiteral("S"), muster);
        q.open();
        if (i >= 0)
            zeiten.push_back(sekunden(t));
        pruefen(q.recordCount() == zeilen, QStringLiteral("Boden \"%1\": %2 Zeilen").arg(muster).arg(q.recordCount()));
    }
    return BenchDaten::auswerten(zeiten);
}

Messung suchen(int laeufe, const QString& text, int zeilen)
{
    TKontakt k;
    k.Init(QStringLiteral("Mitarbeiter"));
    std::vector<double> zeiten;
    for (int i = -3; i < laeufe; ++i) {
        QElapsedTimer t;
        t.start();
        k.Suchen(text, QStringLiteral("NACHNAME"), false);
        if (i >= 0)
            zeiten.push_back(sekunden(t));
        pruefen(fdmKontakt->quKontakt->recordCount() == zeilen, QStringLiteral("Suchen \"%1\"").arg(text));
    }
    return BenchDaten::auswerten(zeiten);
}

void bericht(const QString& name, int zeilen, const Messung& m, const Messung& b, const QString& ziel)
{
    aus << name << " (" << zeilen << " Zeilen)\n"
        << "  Median:      " << ms(m.median) << "   (" << ms(m.kleinste) << " .. " << ms(m.groesste) << ")\n";
    if (m.verarbeitet >= 0)
        aus << "  davon Taste verarbeitet (ohne Malen): " << ms(m.verarbeitet) << "\n";
    aus
        << "  Boden:       " << ms(b.median) << "\n"
        << "  Verhaeltnis: " << QString::number(m.median / b.median, 'f', 2) << "   Ziel: " << ziel << "\n\n";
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

void benchmark()
{
    // At least three characters (the default): the third key unfolds the
    // list (22 steps of 10 px, each followed by a wait of 1 ms) and searches.
    suchzeichenMinimum(QStringLiteral("3"));
    Messung zugeklappt, alle;
    imDialog([&](QDialog* dialog) {
        zugeklappt = taste_n(dialog, 31, kPraefix, kPraefixTreffer);
        alle = taste_n(dialog, 7, QStringLiteral("%%"), kAlle);
    });

    // At least two characters: the list is already open when the third key
    // comes, which then costs the search and the painting only.
    suchzeichenMinimum(QStringLiteral("2"));
    Messung offen;
    imDialog([&](QDialog* dialog) { offen = taste_n(dialog, 31, kPraefix, kPraefixTreffer); });

    const Messung suchenSelektiv = suchen(51, kPraefix, kPraefixTreffer);
    const Messung bodenSelektiv = boden(51, kPraefix + QLatin1Char('%'), kPraefixTreffer);
    const Messung bodenAlle = boden(7, QStringLiteral("%%%"), kAlle);

    bericht("Drittes Zeichen \"" + kPraefix + "\", Liste schon offen (Minimum 2)", kPraefixTreffer, offen,
            bodenSelektiv, "< 150 ms, <= 1.5 x Boden");
    bericht("Drittes Zeichen \"" + kPraefix + "\", Liste klappt auf (Minimum 3)", kPraefixTreffer, zugeklappt,
            bodenSelektiv, "< 150 ms");
    bericht("\"%%\", Liste klappt auf (Minimum 3)", kAlle, alle, bodenAlle, "< 2 s");
    bericht("Zum Vergleich: TKontakt::Suchen \"" + kPraefix + "\" allein", kPraefixTreffer, suchenSelektiv,
            bodenSelektiv, "(zur Information)");
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The offscreen platform reports every change of the window's size
    // limits, which the folding makes at each step.
    BenchDaten::plattformhinweiseAus(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return BenchDaten::mitProgramm(QStringLiteral("bench_mitarbeiter_suchen"), [](Programmfixture&) {
        BenchDaten::fensterumgebung(QStringLiteral("001"));
        TestDatenbank::ausfuehren(QStringLiteral(
            "Update KONTAKTDATEN Set NACHNAME = CONCAT(\"Zwicky-\", KONTAKTDATEN_ID) "
            "where KONTAKTDATEN_ID between 40001 and 40020"));
        TestDatenbank::ausfuehren(QStringLiteral("Analyze Table KONTAKTDATEN"));
        benchmark();
    });
}
