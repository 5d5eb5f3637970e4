/*
 * Reads and writes per-user settings kept in one of two tables, each with a _MASTER table of
 * defaults. LeseKey looks for the current user's row by PC_Name, Mitarbeiter_ID, module and key.
 * If there is none, it takes the master default. When the master marks that default KLONEN = Ja,
 * it first copies it into the user's table. All statements run through the two queries of the
 * global fdmDB_Key, so quDB_Key holds whatever the last read opened. Each write reads its key back
 * afterwards.
 */
#include "core/TDB_Key.h"

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "core/Benutzer.h"
#include "core/Farbschema.h"
#include "platform/Meldungen.h"
#include "platform/Textwerkzeuge.h"

#include <QScopeGuard>

QPointer<TfdmDB_Key> fdmDB_Key;

namespace {

const QString kTabelleAllgemein = QStringLiteral("EINSTELLUNGEN");
const QString kTabelleFarbschema = QStringLiteral("EINSTELLUNGEN_FARBSCHEMA");

const QString kMeldungMehrfach = QStringLiteral("Achtung! Der Optionswert existiert mehrfach!");

// Shown when the master table has zero or several rows for the key.
QString meldungMasterFehlt(const QString& tabelle, const QString& modul, const QString& key)
{
    return QStringLiteral("Achtung!\r\n"
                          "Folgender Key existiert nicht oder aber mehrfach in der Master-Tabelle:\r\n"
                          "\r\n"
                          "Tabelle: %1\r\n"
                          "Modul: %2\r\n"
                          "Key:      %3\r\n"
                          "\r\n"
                          "Bitte verständigen Sie einen Administrator!")
        .arg(tabelle, modul, key);
}

QString meldungUpdateMehrfach(const QString& modul, const QString& key)
{
    return QStringLiteral("Achtung!\r\n"
                          "Folgender Key existiert mehrfach in der Master-Tabelle:\r\n"
                          "\r\n"
                          "Modul: %1\r\n"
                          "Key:      %2\r\n"
                          "\r\n"
                          "Bitte verständigen Sie einen Administrator!")
        .arg(modul, key);
}

// Every query goes through here, so a TDB_Key used before the data module exists raises Fehler
// rather than following a null pointer.
TfdmDB_Key& datenmodul()
{
    if (!fdmDB_Key)
        throw Fehler(QStringLiteral("Das Datenmodul der Einstellungen (fdmDB_Key) fehlt."));
    return *fdmDB_Key;
}

}

TfdmDB_Key::TfdmDB_Key(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fdmDB_Key"));
    quDB_Key = neueAbfrage(this, QStringLiteral("quDB_Key"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
}

TDB_Key::TDB_Key() { Init(); }

// Every store starts on the general table; setTabellenname switches it to the colour-scheme table.
void TDB_Key::Init() { FTabellenname = kTabelleAllgemein; }

void TDB_Key::setTabellenname(const QString& name)
{
    // The name goes into the SQL text, so only the two settings tables pass.
    const QString gross = asciiUpper(name);
    // Compared after upper-casing, so "einstellungen" passes and is kept as EINSTELLUNGEN.
    if (gross != kTabelleAllgemein && gross != kTabelleFarbschema)
        throw DatenbankFehler(QStringLiteral("Unbekannte Einstellungstabelle: %1").arg(name));
    FTabellenname = gross;
}

void TDB_Key::OeffneLesen(const QString& sModul, const QString& sKey1)
{
    DbAbfrage* q = datenmodul().quDB_Key;
    // Closed first so the new statement and parameters replace the previous read, whichever method
    // ran it.
    q->close();
    q->setSQL(QStringLiteral("Select * from ") + FTabellenname
              + QStringLiteral(" where ") + QStringLiteral("PC_NAME = :PC_Name")
              + QStringLiteral(" and ") + QStringLiteral("MITARBEITER_ID = :Mitarbeiter_ID")
              + QStringLiteral(" and ") + QStringLiteral("MODUL = :Modul")
              + QStringLiteral(" and ") + QStringLiteral("KEY1  = :Key1"));
    q->setText(QStringLiteral("PC_Name"), User.PC_Name);
    q->setText(QStringLiteral("Mitarbeiter_ID"), User.Mitarbeiter_ID);
    q->setText(QStringLiteral("Modul"), sModul);
    q->setText(QStringLiteral("Key1"), sKey1);
    q->open();
}

QString TDB_Key::LeseKey(const QString& sModul, const QString& sKey1)
{
    // Upper-cased before the lookup, so "farbe" and "FARBE" query the same key.
    const QString modul = asciiUpper(sModul);
    const QString key = asciiUpper(sKey1);
    DbAbfrage* q = datenmodul().quDB_Key;

    OeffneLesen(modul, key);
    QString gefunden;
    // Right after a copy the default is not looked up again: if the copy
    // cannot be read back, the default's value stands.
    if (q->recordCount() == 0 && !m_kopiert)
        gefunden = LeseMasterKey(modul, key);

    // quDB_Key now holds the user's rows, or the defaults when nothing was copied.
    if (q->recordCount() > 1) {
        // With several rows the user is warned and gets the empty text, not any one of the values.
        Meldungen::ShowMessage(kMeldungMehrfach);
        return QString();
    }
    if (q->recordCount() == 1)
        return q->feldText(QStringLiteral("WERT"));
    // No own row: the master's value, or the empty text when the master lookup was skipped or
    // found no single row.
    return gefunden;
}

QString TDB_Key::LeseMasterKey(const QString& sModul, const QString& sKey1)
{
    DbAbfrage* q = datenmodul().quDB_Key;
    q->close();
    q->setSQL(QStringLiteral("Select * from ") + FTabellenname + QStringLiteral("_MASTER where ")
              + QStringLiteral("MODUL = :Modul") + QStringLiteral(" and ") + QStringLiteral("KEY1  = :Key1"));
    q->setText(QStringLiteral("Modul"), sModul);
    q->setText(QStringLiteral("Key1"), sKey1);
    q->open();

    // Zero and several master rows are both treated as missing: the message shows, nothing is
    // copied and the empty text comes back.
    if (q->recordCount() != 1) {
        Meldungen::ShowMessage(meldungMasterFehlt(FTabellenname, sModul, sKey1));
        return QString();
    }

    const QString wert = q->feldText(QStringLiteral("WERT"));
    const QString beschreibung = q->feldText(QStringLiteral("BESCHREIBUNG"));
    const QString klonen = q->feldText(QStringLiteral("KLONEN"));
    // Only the exact text "Ja" copies; any other value leaves the user's table untouched.
    if (klonen == QLatin1String("Ja")) {
        m_kopiert = true;
        // The guard clears the flag even when SchreibeKey throws, so a later LeseKey looks up the
        // master again.
        const auto zurueck = qScopeGuard([this] { m_kopiert = false; });
        // The master's values are read before this call, because SchreibeKey's read-back reopens
        // quDB_Key on the user's table without re-entering this method.
        SchreibeKey(sModul, sKey1, wert, beschreibung);
    }
    return wert;
}

void TDB_Key::SchreibeKey(const QString& sModul, const QString& sKey1, const QString& sWert,
                          const QString& sBeschreibung)
{
    DbAbfrage* q = datenmodul().quSpeichern;
    // The row belongs to the current user: PC_Name and Mitarbeiter_ID come from User, as in
    // OeffneLesen, so LeseKey finds it.
    q->setSQL(QStringLiteral("Insert Into ") + FTabellenname + QStringLiteral(" Set ")
              + QStringLiteral("MODUL          = :Modul, ")
              + QStringLiteral("PC_NAME        = :PC_Name, ")
              + QStringLiteral("MITARBEITER_ID = :Mitarbeiter_ID, ")
              + QStringLiteral("KEY1           = :Key1, ")
              + QStringLiteral("WERT           = :Wert, ")
              + QStringLiteral("BESCHREIBUNG   = :Beschreibung"));
    q->setText(QStringLiteral("Modul"), sModul);
    q->setText(QStringLiteral("PC_Name"), User.PC_Name);
    q->setText(QStringLiteral("Mitarbeiter_ID"), User.Mitarbeiter_ID);
    q->setText(QStringLiteral("Key1"), sKey1);
    q->setText(QStringLiteral("Wert"), sWert);
    q->setText(QStringLiteral("Beschreibung"), sBeschreibung);
    q->execute();

    // The read-back leaves quDB_Key on the key's rows; its returned value is not used.
    LeseKey(sModul, sKey1);
}

void TDB_Key::SchreibeMasterKey(const QString& sModul, const QString& sKey1, const QString& sWert,
                                const QString& sBeschreibung, const QString& sKlonen)
{
    DbAbfrage* q = datenmodul().quSpeichern;
    // The master row has no user columns; KLONEN decides whether LeseMasterKey copies it to a user
    // on first read.
    q->setSQL(QStringLiteral("Insert Into ") + FTabellenname + QStringLiteral("_MASTER Set ")
              + QStringLiteral("MODUL          = :Modul, ")
              + QStringLiteral("KEY1           = :Key1, ")
              + QStringLiteral("WERT           = :Wert, ")
              + QStringLiteral("BESCHREIBUNG   = :Beschreibung, ")
              + QStringLiteral("KLONEN         = :Klonen"));
    q->setText(QStringLiteral("Modul"), sModul);
    q->setText(QStringLiteral("Key1"), sKey1);
    q->setText(QStringLiteral("Wert"), sWert);
    q->setText(QStringLiteral("Beschreibung"), sBeschreibung);
    q->setText(QStringLiteral("Klonen"), sKlonen);
    q->execute();

    // This read goes through LeseKey. For a user with no own row it can itself copy the new
    // default when sKlonen is "Ja".
    LeseKey(sModul, sKey1);
}

void TDB_Key::UpdateKey(const QString& sModul, const QString& sKey1, const QString& sWert)
{
    // The user's own rows decide the target: exactly one row is updated in place; with none or
    // several, the master is updated.
    OeffneLesen(sModul, sKey1);
    const int zeilen = datenmodul().quDB_Key->recordCount();

    DbAbfrage* q = datenmodul().quSpeichern;
    if (zeilen == 1) {
        q->setSQL(QStringLiteral("Update ") + FTabellenname + QStringLiteral(" Set ")
                  + QStringLiteral("WERT           = :Wert where ")
                  + QStringLiteral("MODUL          = :Modul and ")
                  + QStringLiteral("PC_NAME        = :PC_Name and ")
                  + QStringLiteral("MITARBEITER_ID = :Mitarbeiter_ID and ")
                  + QStringLiteral("KEY1           = :Key1"));
        q->setText(QStringLiteral("PC_Name"), User.PC_Name);
        q->setText(QStringLiteral("Mitarbeiter_ID"), User.Mitarbeiter_ID);
    } else {
        // Example: with zero user rows the master default changes, and every user without an own
        // row reads the new value; with two rows the master changes too and a warning follows.
        q->setSQL(QStringLiteral("Update ") + FTabellenname + QStringLiteral("_MASTER Set ")
                  + QStringLiteral("WERT           = :Wert where ")
                  + QStringLiteral("MODUL          = :Modul and ")
                  + QStringLiteral("KEY1           = :Key1"));
    }
    q->setText(QStringLiteral("Modul"), sModul);
    q->setText(QStringLiteral("Key1"), sKey1);
    q->setText(QStringLiteral("Wert"), sWert);
    q->execute();

    // The warning comes after the update has run, not instead of it.
    if (zeilen > 1)
        Meldungen::ShowMessage(meldungUpdateMehrfach(sModul, sKey1));

    LeseKey(sModul, sKey1);
}
