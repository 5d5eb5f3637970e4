#include "Globale.h"

#include "TDB_Key.h"
#include "Textwerkzeuge.h"
#include "Tickzaehler.h"

#include <QCoreApplication>

#include <pwd.h>
#include <unistd.h>

rUser User;
rFarbschema Farbschema;

void Farbschema_lesen()
{
    // A local store is freed on every path, also when a value is no number.
    TDB_Key DB_Key;
    DB_Key.setTabellenname(QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"));
    const QString modul;
    Farbschema.MenuPanel = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("MenuPanel")));
    Farbschema.FormularPanel = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("FormularPanel")));
    Farbschema.Hintergrund = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("Hintergrund")));
    Farbschema.Grid_Color = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("Grid_Color")));
    Farbschema.CtrlGrid_Color = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("CtrlGrid_Color")));
    Farbschema.CtrlGrid_Select = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("CtrlGrid_Select")));
    Farbschema.CtrlGrid_DBEdit = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("CtrlGrid_DBEdit")));
    Farbschema.GroupBox = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("GroupBox")));
    Farbschema.CtrlGrid = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("CtrlGrid")));
    Farbschema.Feld_nurlesen = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("Feld_nurlesen")));
    Farbschema.Feld_soll = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("Feld_soll")));
    Farbschema.Feld_muss = StrToInt(DB_Key.LeseKey(modul, QStringLiteral("Feld_muss")));
}

void Warten(quint32 ms)
{
    const quint32 beginn = tickCount();
    // Unsigned subtraction keeps the distance right across the counter's wrap.
    while (static_cast<quint32>(tickCount() - beginn) < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString Windows_Benutzername()
{
    // An account without an entry in the password database has no name;
    // the sign-in then simply opens with an empty login name.
    const passwd* eintrag = getpwuid(geteuid());
    if (!eintrag || !eintrag->pw_name)
        return QString();
    return QString::fromLocal8Bit(eintrag->pw_name);
}
