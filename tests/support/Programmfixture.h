#pragma once
// The one frame of the window tests and benchmarks: a database of the
// test's own, the program's instances made by the program's own
// ErzeugeInstanzen(), the scripted message service, and a signed-in user
// with the rights the test gives.
//
//     Programmfixture fx{QStringLiteral("tfbenutzergruppen")};   // in initTestCase
//     fx.anmelden({{"100", "001", 128}});
//     ... FMain's command, findChild on the window, fx.meldungen() ...
#include <QList>
#include <QString>
#include <memory>

#include "tests/support/SkriptMeldungen.h"

class Programmfixture {
public:
    // Creates the database from db/schema.sql and connects FDM.MyCon to it;
    // with mitInstanzen the program's windows and data modules are made as
    // the program makes them (FMain, FDM, ... in their order). Raises on
    // failure, like TestDatenbank::anlegen.
    explicit Programmfixture(const QString& testname, bool mitInstanzen = true);
    // Drops the database.
    ~Programmfixture();
    Programmfixture(const Programmfixture&) = delete;
    Programmfixture& operator=(const Programmfixture&) = delete;

    // The scripted message service, installed for the fixture's life.
    // Clear it in init() (meldungen().leeren()) and check it in cleanup()
    // with PRUEFE_MELDUNGEN(fx.meldungen()).
    SkriptMeldungen& meldungen() { return *m_meldungen; }

    struct Recht {
        QString Modul;
        QString SubModul;
        int Wert;
    };

    // A new active user group holding the given rights (one ZUGRIFFSRECHTE
    // row each), an active employee in it with login name and password
    // (stored as the program stores it), and that employee signed in: the
    // record User filled as the sign-in fills it. Returns MITARBEITER_ID.
    QString anmelden(const QList<Recht>& rechte, const QString& login = QStringLiteral("tester"),
                     const QString& passwort = QStringLiteral("tester"));

    // A new active user group (name, POSITION = its key); returns its key.
    static QString gruppeAnlegen(const QString& name);
    // Sets a group's value on each module key (inserting or updating its row).
    static void rechteSetzen(const QString& gruppeId, const QList<Recht>& rechte);
    // An active employee with contact row; returns MITARBEITER_ID.
    static QString mitarbeiterAnlegen(const QString& nachname, const QString& login, const QString& passwort,
                                      const QString& gruppeId);

private:
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};
