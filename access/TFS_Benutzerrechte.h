#pragma once
#include <QString>
#include <array>

class DbAbfrage;

// Eight flags of a rights value; Bits[k] is bit k.
struct TBR_Flags {
    std::array<bool, 8> Bits{};
};

// The eight limit values of a module key, numbered 1 to 8 (Wert[0] is unused);
// each at most 20 characters of the single-byte code page.
struct TBR_Feld {
    std::array<QString, 9> Wert;
};

// The rights loader: the signed-in user's rights on one module key, taken
// from the rights row of the user's group. Made, loaded once, read, freed.
class TFS_Benutzerrechte {
public:
    TFS_Benutzerrechte() = default;

    TBR_Flags UsrFlags;
    TBR_Flags BtnFlags;
    TBR_Feld FldWerte;

    // Loads the user's rights on the module key. When the employee, the
    // group (or a group marked deleted) or the rights row is missing, it
    // shows the "FSBR1" message and leaves the fields as they were. Database
    // errors are not caught.
    void Einlesen(const QString& Modul, const QString& Submodul);
    // The rights value (0 to 255) of UsrFlags.
    int GetUserRechte() const;
    // See Rechtewerkzeuge::BinToInt.
    static qint32 BinToInt(const QString& Binary);
    // Copies the current user-group row of qQuelle into qZiel's table under
    // the name sNeuerName and returns the new row's key; nothing happens and
    // the result is empty when qQuelle is closed or empty.
    QString Klone_Benutzergruppe(const QString& sNeuerName, DbAbfrage* qQuelle, DbAbfrage* qZiel);

private:
    static TBR_Flags IntToFlags(qint64 wert);
    static bool IstLeer(const DbAbfrage* q);
};
