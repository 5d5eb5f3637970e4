/*
 * Returns the test folder when one is set, otherwise the executable's folder, in both cases ending
 * in "/".
 */
#include "platform/Programmordner.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString g_ordner;
}

QString programmOrdner()
{
    QString o = g_ordner.isEmpty() ? QCoreApplication::applicationDirPath() : g_ordner;
    if (!o.endsWith(QLatin1Char('/')))
        o.append(QLatin1Char('/'));
    return o;
}

void setProgrammOrdner(const QString& ordner) { g_ordner = ordner; }
