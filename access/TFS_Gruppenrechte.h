#pragma once
#include <QString>
#include <array>

class DbAbfrage;

// Sixteen flags of a value; Bits[k] is bit k.
struct TGR_Flags {
    std::array<bool, 16> Bits{};
};

// The eight limit values of a module key, numbered 1 to 8 (Wert[0] is unused).
struct TGR_Feld {
    std::array<QString, 9> Wert;
};

// The group-rights store: reads and writes one group's rights row for one
// module key. The only writer of ZUGRIFFSRECHTE. Made, used once, freed.
class TFS_Gruppenrechte {
public:
    TFS_Gruppenrechte() = default;

    TGR_Flags UsrFlags;
    TGR_Flags BtnFlags;
    // Filled by Einlesen; Speichern writes these (cut to 20 characters).
    TGR_Feld FldWerte;
    int wUsrFlags = 0;
    int wBtnFlags = 0;
    TGR_Feld wFldWerte;

    // Loads the group's row; without one it shows the "FSGR1" message and
    // the fields keep their values.
    void Einlesen(const QString& Modul, const QString& Submodul, const QString& Benutzergruppe_ID);
    // Value: binary digits, the most significant first. Raises
    // KonvertierungsFehler on a character that is no decimal digit.
    void SetUsrFlags(const QString& Value);
    // sBtnFlags: a decimal number as text; raises KonvertierungsFehler otherwise.
    void SetBtnFlags(const QString& sBtnFlags);
    // FeldNr from 1 to 8 (0 is the unused slot); any other raises Fehler.
    void SetFLDWerte(int FeldNr, const QString& Wert);
    // Updates the group's row for the module key, or inserts it whole.
    void Speichern(const QString& Modul, const QString& Submodul, const QString& Benutzergruppe_ID);
    // The rights value (bits 0 to 7) of UsrFlags.
    int GetUserRechte() const;
    // Copies the current rights row of qQuelle into qZiel's table for the
    // group sBenutzergruppe_ID; nothing happens when qQuelle is closed or empty.
    void Klone_Gruppenrechte(const QString& sBenutzergruppe_ID, DbAbfrage* qQuelle, DbAbfrage* qZiel);

private:
    void Suchen(const QString& Modul, const QString& Submodul, const QString& Benutzergruppe_ID);
    static TGR_Flags IntToFlags(qint64 wert);
    static qint32 BinToInt(const QString& Binary);
    static bool IstLeer(const DbAbfrage* q);
};
