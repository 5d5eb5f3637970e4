#pragma once
// The one frame of the window tests and benchmarks: a database of the
// test's own, the program's instances made by the program's own
// ErzeugeInstanzen(), the scripted message service, and a signed-in user
// with the rights the test gives.
//
//     std::unique_ptr<Programmfixture> m_fx;
//     void initTestCase() { m_fx = std::make_unique<Programmfixture>(QStringLiteral("tfbenutzergruppen"));
//                           m_fx->anmelden({{"100", "001", 128}}); }
//     void cleanupTestCase() { m_fx.reset(); }
//     void init() { m_fx->meldungen().leeren(); }
//     void cleanup() { Modalhelfer_aufraeumen(); PRUEFE_MELDUNGEN(m_fx->meldungen()); }
//     ... FMain's command, findChild on the window, m_fx->meldungen() ...
#include <QList>
#include <QString>
#include <memory>

#include "tests/support/SkriptMeldungen.h"

class Ribbon;

class Programmfixture {
public:
    // Installs the scripted message service, makes the program's windows and
    // data modules as the program makes them (FMain, FDM, ... in their
    // order), creates the database from db/schema.sql and connects FDM.MyCon
    // to it. Raises on failure, like TestDatenbank::anlegen, and then leaves
    // no database behind.
    explicit Programmfixture(const QString& testname);
    // Frees the main window with every window it holds, then drops the
    // database.
    ~Programmfixture();
    Programmfixture(const Programmfixture&) = delete;
    Programmfixture& operator=(const Programmfixture&) = delete;

    // The scripted message service, installed for the fixture's life.
    // Clear it in init() (meldungen().leeren()) and check it in cleanup()
    // with PRUEFE_MELDUNGEN(...). A SkriptMeldungen made inside a test
    // function takes its place for that scope.
    SkriptMeldungen& meldungen() { return *m_meldungen; }

    // One ZUGRIFFSRECHTE row: the group's value (`USER`) on a module key,
    // with its button flags and first field value where a test needs them.
    struct Recht {
        QString Modul;
        QString SubModul;
        int Wert;
        int Button = 0;
        QString Wert1 = QString();
    };

    // A new active user group holding the given rights, an active employee
    // in it with login name and password (stored as the program stores it),
    // and that employee signed in (see angemeldet). Returns MITARBEITER_ID.
    QString anmelden(const QList<Recht>& rechte, const QString& login = QStringLiteral("tester"),
                     const QString& passwort = QStringLiteral("tester"));

    // Fills the record User from the employee's rows as the sign-in does,
    // without the sign-in window.
    static void angemeldet(const QString& mitarbeiterId);
    // A new active user group (name, POSITION = its key); returns its key.
    static QString gruppeAnlegen(const QString& name);
    // Sets a group's rights: each key ends up with exactly the given row.
    static void rechteSetzen(const QString& gruppeId, const QList<Recht>& rechte);
    // Adds one more row as it stands, also beside one of the same key;
    // returns ZUGRIFFSRECHTE_ID.
    static QString rechtAnlegen(const QString& gruppeId, const Recht& recht);
    // An active employee with its contact row; returns MITARBEITER_ID.
    static QString mitarbeiterAnlegen(const QString& nachname, const QString& login, const QString& passwort,
                                      const QString& gruppeId);

    // The main window's ribbon, and whether its tabs are locked (a module
    // window is open).
    static Ribbon* ribbon();
    static bool tabsVerborgen();

private:
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};
