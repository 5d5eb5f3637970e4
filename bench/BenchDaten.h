#pragma once
// The database of the contact benchmarks: 100,000 employees (5,000 of them
// with a 20 KB photo) and 100,000 debtors, written into the database of the
// running benchmark (mitProgramm). Twenty employees share each
// last-name stem "Nachname0000" .. "Nachname4999", so a prefix of a stem
// matches about 20 rows. Besides the data, what the benchmarks share: their
// frame (the tests' fixture), the evaluation of the times, and what the
// contact windows stand on.
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class Programmfixture;
class QLineEdit;
class QTableView;

namespace BenchDaten {

double sekunden(const QElapsedTimer& t);

// Fills the database, printing the time of each step.
void fuellen();

// The narrowest statement with the rows of the employee search: the same
// joins and conditions, only the key selected. The condition binds :S.
QString bodenSql(const QString& bedingung, const QString& sortierung);

// A figure is only worth printing when the run did what it should: a failed
// check ends the benchmark with the text.
void pruefen(bool bedingung, const QString& text);

// Seconds as milliseconds with two places, "12.34 ms".
QString ms(double s);

double median(std::vector<double> zeiten);

struct Zeiten {
    double median = 0;
    double kleinste = 0;
    double groesste = 0;
};
Zeiten auswerten(std::vector<double> zeiten);

// Runs a benchmark in the tests' fixture: a database of its own (named as
// TestDatenbank::anlegen takes it), the program's instances and the scripted
// message service. Nobody is there to answer a box: each is answered with
// its default button, and the boxes are printed at the end. The database is
// dropped on every path; a failure is printed. Returns the exit code of the
// program.
int mitProgramm(const QString& name, const std::function<void(Programmfixture&)>& lauf);

// The offscreen platform's notes beginning with anfang (what it cannot do)
// are no news in a benchmark and are left out.
void plattformhinweiseAus(const QString& anfang);

// What a contact window stands on besides the fixture: the filled database
// and employee 1 signed in, whose group (key 1) may open the given submodule
// of the employee module "200".
void fensterumgebung(const QString& submodul);

// Notes the row count of a view at each painting of its rows.
class Malzeuge : public QObject {
public:
    explicit Malzeuge(QTableView* ansicht);
    ~Malzeuge() override;
    int gemalteZeilen = -1;
    bool eventFilter(QObject*, QEvent* e) override;

private:
    QTableView* m_ansicht;
};

// A key event for the field as the keyboard sends it; "\b" is Backspace.
void taste(QLineEdit* feld, QEvent::Type art, QChar c);

// The last key of a search: pressed (not timed), then its key-up timed
// until the view has painted the given number of rows; text names the
// search in the failure.
double letzteTaste(QLineEdit* feld, QTableView* ansicht, QChar c, int zeilen, const QString& text);

}
