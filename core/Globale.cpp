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
    // In the order of the record: a bad value stops the load there.
    const struct {
        const char* key;
        qint32 rFarbschema::*feld;
    } felder[] = {
        {"MenuPanel", &rFarbschema::MenuPanel},         {"FormularPanel", &rFarbschema::FormularPanel},
        {"Hintergrund", &rFarbschema::Hintergrund},     {"Grid_Color", &rFarbschema::Grid_Color},
        {"CtrlGrid_Color", &rFarbschema::CtrlGrid_Color}, {"CtrlGrid_Select", &rFarbschema::CtrlGrid_Select},
        {"CtrlGrid_DBEdit", &rFarbschema::CtrlGrid_DBEdit}, {"GroupBox", &rFarbschema::GroupBox},
        {"CtrlGrid", &rFarbschema::CtrlGrid},           {"Feld_nurlesen", &rFarbschema::Feld_nurlesen},
        {"Feld_soll", &rFarbschema::Feld_soll},         {"Feld_muss", &rFarbschema::Feld_muss},
    };
    for (const auto& f : felder)
        Farbschema.*f.feld = StrToInt(DB_Key.LeseKey(QString(), QLatin1String(f.key)));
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
