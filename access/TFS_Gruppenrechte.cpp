/*
 * Reads and writes one group's rights row in ZUGRIFFSRECHTE for one module key. Suchen opens quBR
 * on the group's rows, lowest key first. Einlesen decodes that row into sixteen-flag sets and
 * eight limits. Speichern runs the same search and either updates that row through quSpeichern or
 * inserts a new one. The USER and BUTTON values it writes come from wUsrFlags and wBtnFlags, so
 * SetUsrFlags and SetBtnFlags must run before Speichern; the limits it writes come from FldWerte.
 */
#include "access/TFS_Gruppenrechte.h"

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "access/Rechtewerkzeuge.h"
#include "platform/Textwerkzeuge.h"
#include "access/TfdmBenutzerrechte.h"

void TFS_Gruppenrechte::Suchen(const QString& Modul, const QString& Submodul, const QString& Benutzergruppe_ID)
{
    DbAbfrage* quBR = fdmBenutzerrechte->quBR;
    // Ordered by key, so that the store updates the row the loaders read.
    quBR->setSQL(QStringLiteral("Select * from ZUGRIFFSRECHTE WHERE MODUL = :MODUL AND SUBMODUL = :SUBMODUL"
                                " AND BENUTZERGRUPPE_ID = :BENUTZERGRUPPE_ID ORDER BY ZUGRIFFSRECHTE_ID"));
    quBR->setText(QStringLiteral("MODUL"), Modul);
    quBR->setText(QStringLiteral("SUBMODUL"), Submodul);
    quBR->setText(QStringLiteral("BENUTZERGRUPPE_ID"), Benutzergruppe_ID);
    quBR->open();
}

void TFS_Gruppenrechte::Einlesen(const QString& Modul, const QString& Submodul, const QString& Benutzergruppe_ID)
{
    Suchen(Modul, Submodul, Benutzergruppe_ID);
    DbAbfrage* quBR = fdmBenutzerrechte->quBR;
    if (IstLeer(quBR)) {
        Rechtewerkzeuge::Ladefehler_melden(QStringLiteral("FSGR1"), Modul, Submodul);
        return;
    }
    // Sixteen bits are kept here, so a USER value of 300 also sets bit 8, unlike the loader, which
    // keeps eight.
    UsrFlags = IntToFlags(quBR->feldWert(QStringLiteral("USER")).toLongLong());
    BtnFlags = IntToFlags(quBR->feldWert(QStringLiteral("BUTTON")).toLongLong());
    for (int i = 1; i <= 8; ++i)
        FldWerte.Wert[i] = Rechtewerkzeuge::Kurztext(quBR->feldText(QStringLiteral("WERT%1_MAX").arg(i)));
}

// Binary text: "101" gives 5.
void TFS_Gruppenrechte::SetUsrFlags(const QString& Value) { wUsrFlags = BinToInt(Value); }

// Unlike SetUsrFlags, this reads decimal text: "101" here gives 101, not 5.
void TFS_Gruppenrechte::SetBtnFlags(const QString& sBtnFlags) { wBtnFlags = StrToInt(sBtnFlags); }

void TFS_Gruppenrechte::SetFLDWerte(int FeldNr, const QString& Wert)
{
    // The bound is the array's size of 9, so 0 to 8 pass, while 9 or -1 raises Fehler before
    // anything is stored.
    if (FeldNr < 0 || FeldNr >= static_cast<int>(wFldWerte.Wert.size()))
        throw Fehler(QStringLiteral("Feldnummer %1 liegt nicht zwischen 0 und 8.").arg(FeldNr));
    wFldWerte.Wert[static_cast<std::size_t>(FeldNr)] = Rechtewerkzeuge::Kurztext(Wert);
}

void TFS_Gruppenrechte::Speichern(const QString& Modul, const QString& Submodul, const QString& Benutzergruppe_ID)
{
    Suchen(Modul, Submodul, Benutzergruppe_ID);
    DbAbfrage* quBR = fdmBenutzerrechte->quBR;
    // Decided before quSpeichern is prepared. An existing row's key is then read from quBR's
    // current row, which is the lowest key.
    const bool vorhanden = !IstLeer(quBR);
    // One assignment list serves both statements. On update it rewrites the module key and group
    // with the values already matched, and USER_ID is always set to "0".
    const QString zuweisungen = QStringLiteral(
        "MODUL             = :MODUL,    "
        "SUBMODUL          = :SUBMODUL, "
        "BENUTZERGRUPPE_ID = :BENUTZERGRUPPE_ID,  "
        "USER_ID           = \"0\",       "
        "USER              = :USER,     "
        "BUTTON            = :BUTTON,   "
        "WERT1_Max         = :WERT1,    "
        "WERT2_Max         = :WERT2,    "
        "WERT3_Max         = :WERT3,    "
        "WERT4_Max         = :WERT4,    "
        "WERT5_Max         = :WERT5,    "
        "WERT6_Max         = :WERT6,    "
        "WERT7_Max         = :WERT7,    "
        "WERT8_Max         = :WERT8     ");

    DbAbfrage* quSpeichern = fdmBenutzerrechte->quSpeichern;
    if (vorhanden) {
        const QString schluessel = quBR->feldText(QStringLiteral("ZUGRIFFSRECHTE_ID"));
        quSpeichern->setSQL(QStringLiteral("Update ZUGRIFFSRECHTE Set      ") + zuweisungen
                            + QStringLiteral("WHERE ZUGRIFFSRECHTE_ID = :ZUGRIFFSRECHTE_ID"));
        quSpeichern->setText(QStringLiteral("ZUGRIFFSRECHTE_ID"), schluessel);
    } else {
        quSpeichern->setSQL(QStringLiteral("Insert Into ZUGRIFFSRECHTE Set ") + zuweisungen);
    }
    quSpeichern->setText(QStringLiteral("Modul"), Modul);
    quSpeichern->setText(QStringLiteral("Submodul"), Submodul);
    quSpeichern->setText(QStringLiteral("Benutzergruppe_ID"), Benutzergruppe_ID);
    quSpeichern->setWert(QStringLiteral("USER"), wUsrFlags);
    quSpeichern->setWert(QStringLiteral("BUTTON"), wBtnFlags);
    // Parameters Wert1 to Wert8 carry FldWerte slots 1 to 8, each passed through Kurztext again.
    for (int i = 1; i <= 8; ++i)
        quSpeichern->setText(QStringLiteral("Wert%1").arg(i), Rechtewerkzeuge::Kurztext(FldWerte.Wert[i]));
    quSpeichern->execute();
}

int TFS_Gruppenrechte::GetUserRechte() const
{
    int summe = 0;
    // Only bits 0 to 7 count: a USER value of 300 loaded here gives 44, because bit 8 is skipped.
    for (int k = 0; k < 8; ++k)
        if (UsrFlags.Bits[k])
            summe += 1 << k;
    return summe;
}

void TFS_Gruppenrechte::Klone_Gruppenrechte(const QString& sBenutzergruppe_ID, DbAbfrage* qQuelle, DbAbfrage* qZiel)
{
    if (IstLeer(qQuelle))
        return;
    // Field 3 of a rights row is its group.
    Rechtewerkzeuge::Zeile_klonen(QStringLiteral("ZUGRIFFSRECHTE"), qQuelle, qZiel, 3, sBenutzergruppe_ID,
                                  fdmBenutzerrechte->quSpeichern);
}

TGR_Flags TFS_Gruppenrechte::IntToFlags(qint64 wert)
{
    TGR_Flags f;
    // Bits above 15 of the value are ignored.
    for (int k = 15; k >= 0; --k)
        f.Bits[k] = (wert >> k) & 1;
    return f;
}

qint32 TFS_Gruppenrechte::BinToInt(const QString& Binary) { return Rechtewerkzeuge::BinToInt(Binary); }

bool TFS_Gruppenrechte::IstLeer(const DbAbfrage* q) { return Rechtewerkzeuge::IstLeer(q); }
