#pragma once
// The database of the contact benchmarks: 100,000 employees (5,000 of them
// with a 20 KB photo) and 100,000 debtors, written into the current test
// database (TestDatenbank::anlegen first). Twenty employees share each
// last-name stem "Nachname0000" .. "Nachname4999", so a prefix of a stem
// matches about 20 rows. Besides the data, what the benchmarks share: their
// frame around a database of their own, the evaluation of the times, and
// the stand-ins the contact windows need.
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

#include "platform/Meldungen.h"
#include "core/TFMainSchnittstelle.h"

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

// Runs a benchmark on a database of its own (named as TestDatenbank::anlegen
// takes it) and drops the database on every path; a failure is printed.
// Returns the exit code of the program.
int mitDatenbank(const QString& name, const std::function<void()>& lauf);

// The offscreen platform's notes beginning with anfang (what it cannot do)
// are no news in a benchmark and are left out.
void plattformhinweiseAus(const QString& anfang);

// Nobody is there to answer a box: while it lives, every box is printed,
// counted and answered with its default button.
class Meldungsprotokoll : public Meldungen::Dienst {
public:
    Meldungsprotokoll();
    ~Meldungsprotokoll() override;
    int zeigen(const Meldungen::Anfrage& a) override;
    int anzahl = 0;
};

class Hauptfenster : public TFMainSchnittstelle {
public:
    void Menu_sperren() override {}
    void Menu_freigeben() override {}
    QPixmap imglWorstCase() const override { return QPixmap(); }
};

// What a contact window stands on: its data modules, a main window that does
// nothing, the filled database, and employee 1 signed in, whose group (key 1)
// may open the given submodule of the employee module "200".
class Fensterumgebung {
public:
    explicit Fensterumgebung(const QString& submodul);

private:
    Hauptfenster m_haupt;
};

}
