/*
 * Parses the INI bytes once into a flat list of entries with upper-cased section and key names;
 * ReadString then scans that list in file order, so the first matching entry wins and later
 * duplicates are never reached.
 */
#include "platform/IniDatei.h"
#include "platform/Cp1252.h"
#include "platform/Textwerkzeuge.h"

#include <QFile>

IniDatei::IniDatei(const QString& pfad)
{
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly)) {
        m_gefunden = true;
        lies(f.readAll());
    }
}

IniDatei IniDatei::ausBytes(const QByteArray& inhalt)
{
    IniDatei d;
    d.m_gefunden = true;
    d.lies(inhalt);
    return d;
}

void IniDatei::lies(const QByteArray& inhalt)
{
    QString abschnitt;
    bool inAbschnitt = false;
    // Each LF-separated line is decoded on its own; a CR left over from CR LF is cut off right
    // after.
    for (const QByteArray& roh : inhalt.split('\n')) {
        QString zeile = cp1252::decode(roh);
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const QString t = zeile.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            continue;
        if (t.startsWith(QLatin1Char('['))) {
            const int ende = t.indexOf(QLatin1Char(']'));
            // A header without a closing bracket takes the rest of the line as its name: "[Db"
            // gives section DB.
            abschnitt = asciiUpper((ende < 0 ? t.mid(1) : t.mid(1, ende - 1)).trimmed());
            inAbschnitt = true;
            continue;
        }
        // Key lines before the first section header belong to no section and are dropped.
        if (!inAbschnitt)
            continue;
        const int gleich = t.indexOf(QLatin1Char('='));
        if (gleich < 0)
            continue;
        // Only the first "=" splits the line: "a = b=c" gives key A and value "b=c", and a value
        // written "srv" in double quotes gives srv.
        QString wert = t.mid(gleich + 1).trimmed();
        // Windows drops one pair of quotes around a value.
        if (wert.size() >= 2 && (wert.front() == QLatin1Char('"') || wert.front() == QLatin1Char('\''))
            && wert.back() == wert.front())
            wert = wert.mid(1, wert.size() - 2);
        m_eintraege.append({abschnitt, asciiUpper(t.left(gleich).trimmed()), wert});
    }
}

QString IniDatei::ReadString(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const
{
    const QString a = asciiUpper(abschnitt);
    const QString s = asciiUpper(schluessel);
    for (const Eintrag& e : m_eintraege)
        if (e.abschnitt == a && e.schluessel == s)
            return e.wert;
    return vorgabe;
}
