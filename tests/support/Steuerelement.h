#pragma once
#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

// A window's control found by its name; a missing one ends the test run
// (the test would otherwise crash on a null pointer without saying which).
template <typename T>
T* steuerelement(const QObject* fenster, const char* name)
{
    T* gefunden = fenster->findChild<T*>(QLatin1String(name));
    if (!gefunden)
        qFatal("Steuerelement %s fehlt", name);
    return gefunden;
}
