#pragma once
// Helpers shared by the tests of the contact record and of what stands on
// it: rows written with bound values, and the record's properties by name.
// Header only; a test using it links the contacts library.
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/DbAbfrage.h"
#include "core/TFDM.h"
#include "contacts/Kontaktfeldtabelle.h"
#include "contacts/TKontakt.h"
#include "tests/support/TestDatenbank.h"

namespace KontaktTestdaten {

using Werte = QVector<QPair<QString, QVariant>>;

// Inserts one row; an invalid QVariant is NULL. Returns the new key.
inline QString einfuegen(const QString& tabelle, const Werte& werte)
{
    QStringList teile;
    for (const auto& w : werte)
        teile << w.first + QStringLiteral(" = :") + w.first;
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Insert Into ") + tabelle + QStringLiteral(" Set ") + teile.join(QStringLiteral(", ")));
    for (const auto& w : werte) {
        if (w.second.isValid())
            q.setWert(w.first, w.second);
        else
            q.setNull(w.first);
    }
    q.execute();
    q.setSQL(QStringLiteral("Select LAST_INSERT_ID()"));
    q.open();
    return DbAbfrage::alsText(q.wertAn(0, 0));
}

// The values given replace or add to the defaults.
inline Werte mit(Werte werte, const Werte& abweichend)
{
    for (const auto& a : abweichend) {
        bool ersetzt = false;
        for (auto& w : werte)
            if (w.first == a.first) {
                w.second = a.second;
                ersetzt = true;
            }
        if (!ersetzt)
            werte << a;
    }
    return werte;
}

// One column of one row, as the program reads it ("" for NULL).
inline QString spalteLesen(const QString& tabelle, const QString& spalte, const QString& schluesselSpalte,
                      const QString& schluessel)
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select ") + spalte + QStringLiteral(" from ") + tabelle + QStringLiteral(" where ")
             + schluesselSpalte + QStringLiteral(" = :k"));
    q.setText(QStringLiteral("k"), schluessel);
    q.open();
    if (q.recordCount() == 0)
        return QStringLiteral("<keine Zeile>");
    return q.feldIstNull(spalte) ? QStringLiteral("<NULL>") : q.feldText(spalte);
}

// A column of a contact row, by its key.
inline QString kd(const QString& spalte, const QString& kontakt)
{
    return spalteLesen(QStringLiteral("KONTAKTDATEN"), spalte, QStringLiteral("KONTAKTDATEN_ID"), kontakt);
}

// The rows of a table.
inline int anzahl(const char* tabelle)
{
    return TestDatenbank::anzahl(QStringLiteral("Select count(*) from ") + QLatin1String(tabelle));
}

// The record's field table, as name and member.
inline const QVector<QPair<QString, QString TgsKontakt::*>>& texte()
{
    static const QVector<QPair<QString, QString TgsKontakt::*>> t = [] {
        QVector<QPair<QString, QString TgsKontakt::*>> l;
        for (const Kontaktfeldtabelle::Textfeld& f : Kontaktfeldtabelle::texte())
            l << qMakePair(QString::fromLatin1(f.name), f.feld);
        return l;
    }();
    return t;
}

inline const QVector<QPair<QString, bool TgsKontakt::*>>& flags()
{
    static const QVector<QPair<QString, bool TgsKontakt::*>> f = [] {
        QVector<QPair<QString, bool TgsKontakt::*>> l;
        for (const Kontaktfeldtabelle::Flag& g : Kontaktfeldtabelle::flags())
            l << qMakePair(QString::fromLatin1(g.name), g.feld);
        return l;
    }();
    return f;
}

// Every property but Foto as "Name=Wert" (flags as J/N), in a fixed order.
inline QStringList alle(const TgsKontakt& k)
{
    QStringList l;
    for (const auto& t : texte())
        l << t.first + QLatin1Char('=') + k.*(t.second);
    for (const auto& f : flags())
        l << f.first + QLatin1Char('=') + (k.*(f.second) ? QLatin1Char('J') : QLatin1Char('N'));
    l << QStringLiteral("Muster=") + k.Muster();
    l << QStringLiteral("Datum_ESD_Messung=") + k.GetDatum_ESD_Messung();
    return l;
}

// Sets every text property to a value of its own and every flag to True.
inline void fuellen(TgsKontakt& k, const QString& praefix)
{
    for (const auto& t : texte())
        k.*(t.second) = praefix + t.first;
    for (const auto& f : flags())
        k.*(f.second) = true;
    k.setMuster(praefix + QStringLiteral("Muster"));
    k.SetDatum_ESD_Messung(praefix + QStringLiteral("ESD"));
}

// Compares the listed "Name=Wert" entries with the record; the first
// difference, or an empty text.
inline QString abweichung(const TgsKontakt& k, const QStringList& erwartet)
{
    const QStringList ist = alle(k);
    for (const QString& e : erwartet) {
        const QString name = e.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        bool gefunden = false;
        for (const QString& i : ist) {
            if (i.startsWith(name)) {
                gefunden = true;
                if (i != e)
                    return QStringLiteral("erwartet %1, ist %2").arg(e, i);
            }
        }
        if (!gefunden)
            return QStringLiteral("unbekannte Eigenschaft ") + name;
    }
    return QString();
}

}
