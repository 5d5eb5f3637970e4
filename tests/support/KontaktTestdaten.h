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
#include "contacts/TKontakt.h"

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

inline const QVector<QPair<QString, QString TgsKontakt::*>>& texte()
{
    static const QVector<QPair<QString, QString TgsKontakt::*>> t{
        {"KontaktArt", &TgsKontakt::KontaktArt},
        {"Kontaktdaten_ID", &TgsKontakt::Kontaktdaten_ID},
        {"Firma", &TgsKontakt::Firma},
        {"Firma_Zusatz", &TgsKontakt::Firma_Zusatz},
        {"Geschlecht_ID", &TgsKontakt::Geschlecht_ID},
        {"Anrede_ID", &TgsKontakt::Anrede_ID},
        {"Anrede", &TgsKontakt::Anrede},
        {"Titel_ID", &TgsKontakt::Titel_ID},
        {"Nachname", &TgsKontakt::Nachname},
        {"Vorname", &TgsKontakt::Vorname},
        {"Strasse1", &TgsKontakt::Strasse1},
        {"Strasse2", &TgsKontakt::Strasse2},
        {"Postfach", &TgsKontakt::Postfach},
        {"PLZ_ID", &TgsKontakt::PLZ_ID},
        {"PLZ", &TgsKontakt::PLZ},
        {"Ort", &TgsKontakt::Ort},
        {"Land", &TgsKontakt::Land},
        {"Tel_P", &TgsKontakt::Tel_P},
        {"Handy", &TgsKontakt::Handy},
        {"Tel_G1", &TgsKontakt::Tel_G1},
        {"Tel_G2", &TgsKontakt::Tel_G2},
        {"Fax_P", &TgsKontakt::Fax_P},
        {"Fax_G", &TgsKontakt::Fax_G},
        {"Email_P", &TgsKontakt::Email_P},
        {"Email_G", &TgsKontakt::Email_G},
        {"Internet", &TgsKontakt::Internet},
        {"Geburtstag", &TgsKontakt::Geburtstag},
        {"Zivilstand_ID", &TgsKontakt::Zivilstand_ID},
        {"Zivilstand", &TgsKontakt::Zivilstand},
        {"Kontoinhaber1", &TgsKontakt::Kontoinhaber1},
        {"Konto1", &TgsKontakt::Konto1},
        {"BLZ1", &TgsKontakt::BLZ1},
        {"Bank1", &TgsKontakt::Bank1},
        {"Iban1", &TgsKontakt::Iban1},
        {"Swift1", &TgsKontakt::Swift1},
        {"Kontoinhaber2", &TgsKontakt::Kontoinhaber2},
        {"Konto2", &TgsKontakt::Konto2},
        {"BLZ2", &TgsKontakt::BLZ2},
        {"Bank2", &TgsKontakt::Bank2},
        {"Iban2", &TgsKontakt::Iban2},
        {"Swift2", &TgsKontakt::Swift2},
        {"Mitarbeiter_ID", &TgsKontakt::Mitarbeiter_ID},
        {"Abteilung_ID", &TgsKontakt::Abteilung_ID},
        {"Gesperrt", &TgsKontakt::Gesperrt},
        {"Passwort", &TgsKontakt::Passwort},
        {"Benutzergruppe_ID", &TgsKontakt::Benutzergruppe_ID},
        {"Anmerkungen", &TgsKontakt::Anmerkungen},
        {"MA_ANG_Status_ID", &TgsKontakt::MA_ANG_Status_ID},
        {"Loginname", &TgsKontakt::Loginname},
        {"Personalnummer", &TgsKontakt::Personalnummer},
        {"Debitor_ID", &TgsKontakt::Debitor_ID},
        {"Abteilung", &TgsKontakt::Abteilung},
        {"Debitor_Shop_ID", &TgsKontakt::Debitor_Shop_ID},
        {"DebitorNr", &TgsKontakt::DebitorNr},
        {"DebitorNr_WE", &TgsKontakt::DebitorNr_WE},
        {"DebitorNr_RE", &TgsKontakt::DebitorNr_RE},
        {"Debitor_seit", &TgsKontakt::Debitor_seit},
        {"Skonto_Tage", &TgsKontakt::Skonto_Tage},
        {"Skonto_Prozent", &TgsKontakt::Skonto_Prozent},
        {"Zahlungsziel", &TgsKontakt::Zahlungsziel},
        {"Kreditlimit", &TgsKontakt::Kreditlimit},
        {"Rabatt_Prozent", &TgsKontakt::Rabatt_Prozent},
        {"Werbestufe", &TgsKontakt::Werbestufe},
        {"Debitoren_Gruppe_ID", &TgsKontakt::Debitoren_Gruppe_ID},
        {"Kreditor_ID", &TgsKontakt::Kreditor_ID},
        {"Kreditor_Nr", &TgsKontakt::Kreditor_Nr},
        {"Kunden_Nr", &TgsKontakt::Kunden_Nr},
        {"Kreditor_Art_PF", &TgsKontakt::Kreditor_Art_PF},
        {"MWST_Nr", &TgsKontakt::MWST_Nr},
        {"Kreditor_seit", &TgsKontakt::Kreditor_seit},
        {"UVP_Bindung", &TgsKontakt::UVP_Bindung},
    };
    return t;
}

inline const QVector<QPair<QString, bool TgsKontakt::*>>& flags()
{
    static const QVector<QPair<QString, bool TgsKontakt::*>> f{
        {"NeuerDatensatz", &TgsKontakt::NeuerDatensatz},
        {"Mitarbeiter", &TgsKontakt::Mitarbeiter},
        {"Debitor", &TgsKontakt::Debitor},
        {"Kreditor", &TgsKontakt::Kreditor},
        {"Webkontakt", &TgsKontakt::Webkontakt},
        {"Geloescht", &TgsKontakt::Geloescht},
        {"Portofrei", &TgsKontakt::Portofrei},
        {"Mahnsperre", &TgsKontakt::Mahnsperre},
        {"Liefersperre", &TgsKontakt::Liefersperre},
        {"Rechnungssperre", &TgsKontakt::Rechnungssperre},
        {"Sammelrechnung", &TgsKontakt::Sammelrechnung},
        {"Abrechnung_SAP", &TgsKontakt::Abrechnung_SAP},
        {"Abrechnung_BH", &TgsKontakt::Abrechnung_BH},
        {"Werbung_Brief", &TgsKontakt::Werbung_Brief},
        {"Werbung_Email", &TgsKontakt::Werbung_Email},
        {"Kursprogramm", &TgsKontakt::Kursprogramm},
    };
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
