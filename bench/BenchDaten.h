#pragma once
// The database of the contact benchmarks: 100,000 employees (5,000 of them
// with a 20 KB photo) and 100,000 debtors, written into the current test
// database (TestDatenbank::anlegen first). Twenty employees share each
// last-name stem "Nachname0000" .. "Nachname4999", so a prefix of a stem
// matches about 20 rows.
#include <QElapsedTimer>
#include <QString>

namespace BenchDaten {

double sekunden(const QElapsedTimer& t);

// Fills the database, printing the time of each step.
void fuellen();

// The narrowest statement with the rows of the employee search: the same
// joins and conditions, only the key selected. The condition binds :S.
QString bodenSql(const QString& bedingung, const QString& sortierung);

}
