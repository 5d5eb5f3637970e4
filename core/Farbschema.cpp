#include "core/Farbschema.h"

#include "core/TDB_Key.h"
#include "platform/Textwerkzeuge.h"

#include <QApplication>
#include <QPalette>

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

void Markierungsfarben_setzen()
{
    const QColor grund(0x00, 0x63, 0xb1);
    QPalette p = QApplication::palette();
    // Also when the window is not active: a highlighted row stays readable.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, grund);
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(p);
}
