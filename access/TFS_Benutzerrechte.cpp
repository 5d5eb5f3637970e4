/*
 * Loads the signed-in user's rights on one module key through three chained lookups. The employee
 * row gives the group key. The group row must exist and not be flagged INAKTIV. The group's rights
 * row for the module key then supplies the flags and limits. quSuchen serves the first two lookups
 * in turn and quBR the last. GetUserRechte folds the loaded flags back into a number, and
 * Klone_Benutzergruppe copies a group row and finds its new key by name.
 */
#include "access/TFS_Benutzerrechte.h"

#include "platform/DbAbfrage.h"
#include "core/Benutzer.h"
#include "platform/Textwerkzeuge.h"
#include "access/Rechtewerkzeuge.h"
#include "access/TfdmBenutzerrechte.h"

void TFS_Benutzerrechte::Einlesen(const QString& Modul, const QString& Submodul)
{
    DbAbfrage* quSuchen = fdmBenutzerrechte->quSuchen;
    DbAbfrage* quBR = fdmBenutzerrechte->quBR;

    quSuchen->setSQL(QStringLiteral("Select * from MITARBEITER WHERE MITARBEITER_ID = :MITARBEITER_ID"));
    quSuchen->setText(QStringLiteral("MITARBEITER_ID"), User.Mitarbeiter_ID);
    quSuchen->open();
    if (IstLeer(quSuchen)) {
        Rechtewerkzeuge::Ladefehler_melden(QStringLiteral("FSBR1"), Modul, Submodul);
        return;
    }
    // Read into a local before quSuchen is reused below, because reopening it replaces the row
    // this value comes from.
    const QString gruppe = quSuchen->feldText(QStringLiteral("BENUTZERGRUPPE_ID"));

    quSuchen->setSQL(QStringLiteral("Select * from BENUTZERGRUPPEN WHERE BENUTZERGRUPPE_ID  = :BENUTZERGRUPPE_ID  "));
    quSuchen->setText(QStringLiteral("BENUTZERGRUPPE_ID"), gruppe);
    quSuchen->open();
    // istJ on INAKTIV makes a group flagged inactive count the same as a missing one.
    if (IstLeer(quSuchen) || istJ(quSuchen->feldText(QStringLiteral("INAKTIV")))) {
        Rechtewerkzeuge::Ladefehler_melden(QStringLiteral("FSBR1"), Modul, Submodul);
        return;
    }

    // Ordered by key, so that the loader and the store take the same row
    // when a module key holds more than one for the group.
    quBR->setSQL(QStringLiteral("Select * from ZUGRIFFSRECHTE WHERE MODUL    = :MODUL AND SUBMODUL = :SUBMODUL"
                                " AND BENUTZERGRUPPE_ID  = :BENUTZERGRUPPE_ID   ORDER BY ZUGRIFFSRECHTE_ID"));
    quBR->setText(QStringLiteral("MODUL"), Modul);
    quBR->setText(QStringLiteral("SUBMODUL"), Submodul);
    quBR->setText(QStringLiteral("BENUTZERGRUPPE_ID"), gruppe);
    quBR->open();
    if (IstLeer(quBR)) {
        Rechtewerkzeuge::Ladefehler_melden(QStringLiteral("FSBR1"), Modul, Submodul);
        return;
    }
    // Only bits 0 to 7 survive IntToFlags: a USER value of 300 sets bits 2, 3 and 5 and drops bit
    // 8.
    UsrFlags = IntToFlags(quBR->feldWert(QStringLiteral("USER")).toLongLong());
    BtnFlags = IntToFlags(quBR->feldWert(QStringLiteral("BUTTON")).toLongLong());
    // Slots 1 to 8 map to columns WERT1_MAX to WERT8_MAX, and Wert[0] is left untouched.
    for (int i = 1; i <= 8; ++i)
        FldWerte.Wert[i] = Rechtewerkzeuge::Kurztext(quBR->feldText(QStringLiteral("WERT%1_MAX").arg(i)));
}

int TFS_Benutzerrechte::GetUserRechte() const
{
    int summe = 0;
    // For example, bits 0 and 3 set give 1 + 8 = 9.
    for (int k = 0; k < 8; ++k)
        if (UsrFlags.Bits[k])
            summe += 1 << k;
    return summe;
}

qint32 TFS_Benutzerrechte::BinToInt(const QString& Binary) { return Rechtewerkzeuge::BinToInt(Binary); }

QString TFS_Benutzerrechte::Klone_Benutzergruppe(const QString& sNeuerName, DbAbfrage* qQuelle, DbAbfrage* qZiel)
{
    if (IstLeer(qQuelle))
        return QString();
    // Field 1 of the copied row takes the new name, and the new key is then found by looking up
    // that name.
    Rechtewerkzeuge::Zeile_klonen(QStringLiteral("BENUTZERGRUPPEN"), qQuelle, qZiel, 1, sNeuerName,
                                  fdmBenutzerrechte->quSpeichern);
    DbAbfrage* quSuchen = fdmBenutzerrechte->quSuchen;
    quSuchen->setSQL(QStringLiteral("Select * from BENUTZERGRUPPEN WHERE BENUTZERGRUPPE = :BENUTZERGRUPPE"));
    quSuchen->setText(QStringLiteral("BENUTZERGRUPPE"), sNeuerName);
    quSuchen->open();
    return quSuchen->feldText(QStringLiteral("BENUTZERGRUPPE_ID"));
}

TBR_Flags TFS_Benutzerrechte::IntToFlags(qint64 wert)
{
    TBR_Flags f;
    for (int k = 7; k >= 0; --k)
        f.Bits[k] = (wert >> k) & 1;
    return f;
}

bool TFS_Benutzerrechte::IstLeer(const DbAbfrage* q) { return Rechtewerkzeuge::IstLeer(q); }
