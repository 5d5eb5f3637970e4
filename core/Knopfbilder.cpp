#include "core/Knopfbilder.h"

static void knoepfeLaden()
{
    // The resource lives in a static library: it is registered on first use.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(knoepfe);
        return true;
    }();
    (void)geladen;
}

QIcon Knopfbild(const QString& name)
{
    knoepfeLaden();
    return QIcon(QStringLiteral(":/knoepfe/knopf_%1.png").arg(name));
}
