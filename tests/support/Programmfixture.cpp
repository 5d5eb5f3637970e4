/*
 * Frames a window test. The constructor makes the program's instances and then a fresh database,
 * and the destructor frees the main window before dropping that database. The static helpers write
 * groups, rights and employees straight into the database through TestDatenbank on FDM's
 * connection. angemeldet then loads one employee into the global User, and anmelden runs these
 * steps in that order. m_meldungen is made in the initializer list, so it is installed before
 * anything that could show a box.
 */
#include "tests/support/Programmfixture.h"

#include "app/Instanzen.h"
#include "app/TFMain.h"
#include "core/Benutzer.h"
#include "core/TFDM.h"
#include "core/ToolHashMD5.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Ribbon.h"
#include "tests/support/TestDatenbank.h"

#include <QVariantMap>

Programmfixture::Programmfixture(const QString& testname)
    : m_meldungen(std::make_unique<SkriptMeldungen>())
{
    // The instances first, as in the program: FDM is made there, and the
    // test database then connects it.
    ErzeugeInstanzen();
    // If creation fails partway, a database that may already exist is dropped. Errors of that drop
    // are swallowed, so the caller sees the first error.
    try {
        TestDatenbank::anlegen(testname);
    } catch (...) {
        try {
            TestDatenbank::entfernen();
        } catch (...) {
        }
        throw;
    }
}

Programmfixture::~Programmfixture()
{
    // The windows go before their connection does.
    delete FMain.data();
    // A destructor must not throw, so a failed drop is ignored.
    try {
        TestDatenbank::entfernen();
    } catch (...) {
    }
}

QString Programmfixture::gruppeAnlegen(const QString& name)
{
    const QString id = TestDatenbank::einfuegen(
        QStringLiteral("INSERT INTO BENUTZERGRUPPEN (BENUTZERGRUPPE, INAKTIV, POSITION) VALUES (:N, \"N\", 0)"),
        {{QStringLiteral("N"), name}});
    // The key is known only after the insert, so POSITION is set in a second step: key 7 gets
    // POSITION 7.
    TestDatenbank::ausfuehren(QStringLiteral("UPDATE BENUTZERGRUPPEN SET POSITION = :P WHERE BENUTZERGRUPPE_ID = :P"),
                              {{QStringLiteral("P"), id.toInt()}});
    return id;
}

QString Programmfixture::rechtAnlegen(const QString& gruppeId, const Recht& r)
{
    return TestDatenbank::einfuegen(
        QStringLiteral("INSERT INTO ZUGRIFFSRECHTE (MODUL, SUBMODUL, BENUTZERGRUPPE_ID, USER_ID, `USER`, BUTTON, "
                       "WERT1_MAX) VALUES (:M, :S, :G, 0, :U, :B, :W)"),
        {{QStringLiteral("M"), r.Modul},
         {QStringLiteral("S"), r.SubModul},
         {QStringLiteral("G"), gruppeId},
         {QStringLiteral("U"), r.Wert},
         {QStringLiteral("B"), r.Button},
         {QStringLiteral("W"), r.Wert1}});
}

void Programmfixture::rechteSetzen(const QString& gruppeId, const QList<Recht>& rechte)
{
    for (const Recht& r : rechte) {
        // Deleting the key first makes each entry replace the group's row instead of adding one.
        // If a key appears twice in the list, only its last entry remains.
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM ZUGRIFFSRECHTE WHERE MODUL = :M AND SUBMODUL = :S "
                                                 "AND BENUTZERGRUPPE_ID = :G"),
                                  {{QStringLiteral("M"), r.Modul},
                                   {QStringLiteral("S"), r.SubModul},
                                   {QStringLiteral("G"), gruppeId}});
        rechtAnlegen(gruppeId, r);
    }
}

QString Programmfixture::mitarbeiterAnlegen(const QString& nachname, const QString& login, const QString& passwort,
                                            const QString& gruppeId)
{
    const QString kontakt = TestDatenbank::einfuegen(
        QStringLiteral("INSERT INTO KONTAKTDATEN (NACHNAME, INAKTIV, MITARBEITER) VALUES (:N, \"N\", \"J\")"),
        {{QStringLiteral("N"), nachname}});
    return TestDatenbank::einfuegen(
        QStringLiteral("INSERT INTO MITARBEITER (KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT, GESPERRT, "
                       "BENUTZERGRUPPE_ID, INAKTIV) VALUES (:K, :L, :L, :P, \"N\", :G, \"N\")"),
        {{QStringLiteral("K"), kontakt.toInt()},
         {QStringLiteral("L"), login},
         {QStringLiteral("P"), ToolHashMD5::MD5_Kennwort(passwort)},
         {QStringLiteral("G"), gruppeId.isEmpty() ? QVariant() : QVariant(gruppeId.toInt())}});
}

void Programmfixture::angemeldet(const QString& mitarbeiterId)
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select MITARBEITER.*, KONTAKTDATEN.* from MITARBEITER inner join KONTAKTDATEN "
                            "on MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID "
                            "where MITARBEITER.MITARBEITER_ID = :ID"));
    q.setZahl(QStringLiteral("ID"), mitarbeiterId);
    q.open();
    // Exactly one row is required; none means the employee is missing.
    if (q.recordCount() != 1)
        throw DatenbankFehler(QStringLiteral("Mitarbeiter %1 zum Anmelden fehlt").arg(mitarbeiterId));
    // Starting from a fresh rUser keeps fields of an earlier sign-in from surviving.
    User = rUser();
    Mitarbeiterdaten_uebernehmen(User, q);
    User.Loginname = q.feldText(QStringLiteral("LOGINNAME"));
    User.Eingeloggt = true;
    User.Login_erlaubt = true;
}

QString Programmfixture::anmelden(const QList<Recht>& rechte, const QString& login, const QString& passwort)
{
    // The group is named after the login, so each call makes a new group of its own.
    const QString gruppe = gruppeAnlegen(QStringLiteral("Gruppe ") + login);
    rechteSetzen(gruppe, rechte);
    const QString id = mitarbeiterAnlegen(QStringLiteral("Nachname ") + login, login, passwort, gruppe);
    angemeldet(id);
    return id;
}

// Looked up by object name on every call.
Ribbon* Programmfixture::ribbon() { return FMain->findChild<Ribbon*>(QStringLiteral("Ribbon1")); }

bool Programmfixture::tabsVerborgen() { return ribbon()->hideTabs(); }
