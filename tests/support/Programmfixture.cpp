#include "tests/support/Programmfixture.h"

#include "app/Instanzen.h"
#include "core/Benutzer.h"
#include "core/ToolHashMD5.h"
#include "tests/support/TestDatenbank.h"

#include <QVariantMap>

Programmfixture::Programmfixture(const QString& testname, bool mitInstanzen)
    : m_meldungen(std::make_unique<SkriptMeldungen>())
{
    // The instances first, as in the program: FDM is made there, and the
    // test database then connects it.
    if (mitInstanzen)
        ErzeugeInstanzen();
    TestDatenbank::anlegen(testname);
}

Programmfixture::~Programmfixture()
{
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
    TestDatenbank::ausfuehren(QStringLiteral("UPDATE BENUTZERGRUPPEN SET POSITION = :P WHERE BENUTZERGRUPPE_ID = :P"),
                             {{QStringLiteral("P"), id.toInt()}});
    return id;
}

void Programmfixture::rechteSetzen(const QString& gruppeId, const QList<Recht>& rechte)
{
    for (const Recht& r : rechte) {
        const QVariantMap werte{{QStringLiteral("M"), r.Modul},
                                {QStringLiteral("S"), r.SubModul},
                                {QStringLiteral("G"), gruppeId.toInt()},
                                {QStringLiteral("W"), r.Wert}};
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM ZUGRIFFSRECHTE WHERE MODUL = :M AND SUBMODUL = :S "
                                                 "AND BENUTZERGRUPPE_ID = :G"),
                                  {{QStringLiteral("M"), r.Modul},
                                   {QStringLiteral("S"), r.SubModul},
                                   {QStringLiteral("G"), gruppeId.toInt()}});
        TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO ZUGRIFFSRECHTE (MODUL, SUBMODUL, BENUTZERGRUPPE_ID, "
                                                "USER_ID, `USER`, BUTTON) VALUES (:M, :S, :G, 0, :W, 0)"),
                                 werte);
    }
}

QString Programmfixture::mitarbeiterAnlegen(const QString& nachname, const QString& login, const QString& passwort,
                                            const QString& gruppeId)
{
    const QString kontakt = TestDatenbank::einfuegen(
        QStringLiteral("INSERT INTO KONTAKTDATEN (NACHNAME, INAKTIV) VALUES (:N, \"N\")"),
        {{QStringLiteral("N"), nachname}});
    return TestDatenbank::einfuegen(
        QStringLiteral("INSERT INTO MITARBEITER (KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT, GESPERRT, "
                       "BENUTZERGRUPPE_ID, INAKTIV) VALUES (:K, :L, :L, :P, \"N\", :G, \"N\")"),
        {{QStringLiteral("K"), kontakt.toInt()},
         {QStringLiteral("L"), login},
         {QStringLiteral("P"), ToolHashMD5::MD5_Kennwort(passwort)},
         {QStringLiteral("G"), gruppeId.isEmpty() ? QVariant() : QVariant(gruppeId.toInt())}});
}

QString Programmfixture::anmelden(const QList<Recht>& rechte, const QString& login, const QString& passwort)
{
    const QString gruppe = gruppeAnlegen(QStringLiteral("Gruppe ") + login);
    rechteSetzen(gruppe, rechte);
    const QString id = mitarbeiterAnlegen(QStringLiteral("Nachname ") + login, login, passwort, gruppe);
    User = rUser();
    User.Mitarbeiter_ID = id;
    User.Loginname = login;
    User.Login_erlaubt = true;
    User.Eingeloggt = true;
    return id;
}
