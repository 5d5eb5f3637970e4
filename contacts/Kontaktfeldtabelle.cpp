/*
 * Two static field tables that Init and LadeDaten walk. Each Textfeld ties a property name and
 * member pointer to its load column, the kinds whose load reads it, and what Init does with it.
 * Each Flag does the same for a boolean and gives Init's value. Both vectors are function-local
 * statics built on the first call and returned by reference, so every caller shares one instance.
 * An entry with a null column is never read by a load.
 */
#include "contacts/Kontaktfeldtabelle.h"

namespace Kontaktfeldtabelle {

namespace {
// Short names keep each table row on one line; the unnamed namespace keeps them inside this file.
constexpr unsigned alle = beiAllen;
constexpr unsigned deb = beiDebitor;
// Fields of both trade partners, with mask 3. A debtor load (1) and a creditor load (2) read them;
// an employee load (4) skips them, since 3 & 4 is 0.
constexpr unsigned debKred = beiDebitor | beiKreditor;
constexpr unsigned kred = beiKreditor;
constexpr unsigned ma = beiMitarbeiter;
// leer and bleibt name the two Init treatments that need no starting text; Start::Wert is written
// out where a starting text follows.
constexpr Start leer = Start::leeren;
constexpr Start bleibt = Start::behalten;
}

// The member pointers bind each entry to a QString of TgsKontakt, so a renamed property fails to
// compile here, while nothing here checks the column texts.
const QVector<Textfeld>& texte()
{
    using K = TgsKontakt;
    // KontaktArt, Zivilstand and Kreditor_seit have no column, so no load reads them; of these,
    // Init clears only Zivilstand. MWST_Nr is the one entry whose column, USTID, is not its name
    // in capitals. UVP_Bindung is the only entry with alsJN. The starting texts for Skonto_Tage
    // and Zahlungsziel, 10 and 30, match what Debitor_schreiben binds when those texts are not
    // whole numbers.
    static const QVector<Textfeld> t{
        {"KontaktArt", &K::KontaktArt, nullptr, keine, bleibt, nullptr},
        {"Kontaktdaten_ID", &K::Kontaktdaten_ID, "KONTAKTDATEN_ID", alle, leer, nullptr},
        {"Firma", &K::Firma, "FIRMA", alle, leer, nullptr},
        {"Firma_Zusatz", &K::Firma_Zusatz, "FIRMA_ZUSATZ", alle, leer, nullptr},
        {"Geschlecht_ID", &K::Geschlecht_ID, "GESCHLECHT_ID", alle, leer, nullptr},
        {"Anrede_ID", &K::Anrede_ID, "ANREDE_ID", alle, leer, nullptr},
        {"Anrede", &K::Anrede, "ANREDE", alle, leer, nullptr},
        {"Titel_ID", &K::Titel_ID, "TITEL_ID", alle, leer, nullptr},
        {"Nachname", &K::Nachname, "NACHNAME", alle, leer, nullptr},
        {"Vorname", &K::Vorname, "VORNAME", alle, leer, nullptr},
        {"Strasse1", &K::Strasse1, "STRASSE1", alle, leer, nullptr},
        {"Strasse2", &K::Strasse2, "STRASSE2", alle, leer, nullptr},
        {"Postfach", &K::Postfach, "POSTFACH", alle, leer, nullptr},
        {"PLZ_ID", &K::PLZ_ID, "PLZ_ID", alle, leer, nullptr},
        {"PLZ", &K::PLZ, "PLZ", alle, leer, nullptr},
        {"Ort", &K::Ort, "ORT", alle, leer, nullptr},
        {"Land", &K::Land, "LAND", alle, leer, nullptr},
        {"Tel_P", &K::Tel_P, "TEL_P", alle, leer, nullptr},
        {"Handy", &K::Handy, "HANDY", alle, leer, nullptr},
        {"Tel_G1", &K::Tel_G1, "TEL_G1", alle, leer, nullptr},
        {"Tel_G2", &K::Tel_G2, "TEL_G2", alle, leer, nullptr},
        {"Fax_P", &K::Fax_P, "FAX_P", alle, leer, nullptr},
        {"Fax_G", &K::Fax_G, "FAX_G", alle, leer, nullptr},
        {"Email_P", &K::Email_P, "EMAIL_P", alle, leer, nullptr},
        {"Email_G", &K::Email_G, "EMAIL_G", alle, leer, nullptr},
        {"Internet", &K::Internet, "INTERNET", alle, leer, nullptr},
        {"Geburtstag", &K::Geburtstag, "GEBURTSTAG", alle, leer, nullptr},
        // Every kind's save writes the marital status back, so every kind
        // loads it: a debtor save must not wipe an employee's value.
        {"Zivilstand_ID", &K::Zivilstand_ID, "ZIVILSTAND_ID", alle, leer, nullptr},
        {"Zivilstand", &K::Zivilstand, nullptr, keine, leer, nullptr},
        {"Kontoinhaber1", &K::Kontoinhaber1, "KONTOINHABER1", alle, leer, nullptr},
        {"Konto1", &K::Konto1, "KONTO1", alle, leer, nullptr},
        {"BLZ1", &K::BLZ1, "BLZ1", alle, leer, nullptr},
        {"Bank1", &K::Bank1, "BANK1", alle, leer, nullptr},
        {"Iban1", &K::Iban1, "IBAN1", alle, leer, nullptr},
        {"Swift1", &K::Swift1, "SWIFT1", alle, leer, nullptr},
        {"Kontoinhaber2", &K::Kontoinhaber2, "KONTOINHABER2", alle, leer, nullptr},
        {"Konto2", &K::Konto2, "KONTO2", alle, leer, nullptr},
        {"BLZ2", &K::BLZ2, "BLZ2", alle, leer, nullptr},
        {"Bank2", &K::Bank2, "BANK2", alle, leer, nullptr},
        {"Iban2", &K::Iban2, "IBAN2", alle, leer, nullptr},
        {"Swift2", &K::Swift2, "SWIFT2", alle, leer, nullptr},
        {"Mitarbeiter_ID", &K::Mitarbeiter_ID, "MITARBEITER_ID", ma, leer, nullptr},
        {"Abteilung_ID", &K::Abteilung_ID, "ABTEILUNG_ID", ma, leer, nullptr},
        {"Gesperrt", &K::Gesperrt, "GESPERRT", ma, leer, nullptr},
        {"Passwort", &K::Passwort, "PASSWORT", ma, leer, nullptr},
        {"Benutzergruppe_ID", &K::Benutzergruppe_ID, "BENUTZERGRUPPE_ID", ma, leer, nullptr},
        {"Anmerkungen", &K::Anmerkungen, "ANMERKUNGEN", alle, leer, nullptr},
        {"MA_ANG_Status_ID", &K::MA_ANG_Status_ID, "MA_ANG_STATUS_ID", ma, leer, nullptr},
        {"Loginname", &K::Loginname, "LOGINNAME", ma, leer, nullptr},
        {"Personalnummer", &K::Personalnummer, "PERSONALNUMMER", ma, leer, nullptr},
        {"Debitor_ID", &K::Debitor_ID, "DEBITOR_ID", deb, leer, nullptr},
        // KONTAKTDATEN.ABTEILUNG, the free text.
        {"Abteilung", &K::Abteilung, "ABTEILUNG", alle, leer, nullptr},
        {"Debitor_Shop_ID", &K::Debitor_Shop_ID, "DEBITOR_SHOP_ID", deb, Start::Wert, "1"},
        {"DebitorNr", &K::DebitorNr, "DEBITORNR", deb, Start::Wert, "1"},
        {"DebitorNr_WE", &K::DebitorNr_WE, "DEBITORNR_WE", deb, Start::Wert, "1"},
        {"DebitorNr_RE", &K::DebitorNr_RE, "DEBITORNR_RE", deb, Start::Wert, "1"},
        {"Debitor_seit", &K::Debitor_seit, "DEBITOR_SEIT", deb, leer, nullptr},
        {"Skonto_Tage", &K::Skonto_Tage, "SKONTO_TAGE", debKred, Start::Wert, "10"},
        {"Skonto_Prozent", &K::Skonto_Prozent, "SKONTO_PROZENT", debKred, Start::Wert, "0"},
        {"Zahlungsziel", &K::Zahlungsziel, "ZAHLUNGSZIEL", debKred, Start::Wert, "30"},
        {"Kreditlimit", &K::Kreditlimit, "KREDITLIMIT", debKred, Start::Wert, "0"},
        {"Rabatt_Prozent", &K::Rabatt_Prozent, "RABATT_PROZENT", debKred, Start::Wert, "0"},
        {"Werbestufe", &K::Werbestufe, "WERBESTUFE", deb, Start::Wert, "0"},
        {"Debitoren_Gruppe_ID", &K::Debitoren_Gruppe_ID, "DEBITOREN_GRUPPE_ID", deb, Start::Wert, "0"},
        // Init keeps the creditor's properties.
        {"Kreditor_ID", &K::Kreditor_ID, "KREDITOR_ID", kred, bleibt, nullptr},
        {"Kreditor_Nr", &K::Kreditor_Nr, "KREDITOR_NR", kred, bleibt, nullptr},
        {"Kunden_Nr", &K::Kunden_Nr, "KUNDEN_NR", kred, bleibt, nullptr},
        {"Kreditor_Art_PF", &K::Kreditor_Art_PF, "KREDITOR_ART_PF", kred, bleibt, nullptr},
        {"MWST_Nr", &K::MWST_Nr, "USTID", kred, bleibt, nullptr},
        {"Kreditor_seit", &K::Kreditor_seit, nullptr, keine, bleibt, nullptr},
        {"UVP_Bindung", &K::UVP_Bindung, "UVP_BINDUNG", kred, bleibt, nullptr, true},
    };
    return t;
}

// The member pointers here are bools, and startwert is Init's value itself, not a text.
const QVector<Flag>& flags()
{
    using K = TgsKontakt;
    // Only Abrechnung_BH starts true. NeuerDatensatz has no column, so a load never changes it;
    // Init sets it false. The four kind flags come from KONTAKTDATEN for every kind.
    static const QVector<Flag> f{
        {"NeuerDatensatz", &K::NeuerDatensatz, nullptr, keine, false},
        {"Mitarbeiter", &K::Mitarbeiter, "MITARBEITER", alle, false},
        {"Debitor", &K::Debitor, "DEBITOR", alle, false},
        {"Kreditor", &K::Kreditor, "KREDITOR", alle, false},
        {"Webkontakt", &K::Webkontakt, "WEBKONTAKT", alle, false},
        // INAKTIV of the kind's table.
        {"Geloescht", &K::Geloescht, "INAKTIV", alle, false},
        {"Portofrei", &K::Portofrei, "PORTOFREI", deb, false},
        {"Mahnsperre", &K::Mahnsperre, "MAHNSPERRE", deb, false},
        {"Liefersperre", &K::Liefersperre, "LIEFERSPERRE", deb, false},
        {"Rechnungssperre", &K::Rechnungssperre, "RECHNUNGSSPERRE", deb, false},
        {"Sammelrechnung", &K::Sammelrechnung, "SAMMELRECHNUNG", deb, false},
        {"Abrechnung_SAP", &K::Abrechnung_SAP, "ABRECHNUNG_SAP", deb, false},
        {"Abrechnung_BH", &K::Abrechnung_BH, "ABRECHNUNG_BH", deb, true},
        {"Werbung_Brief", &K::Werbung_Brief, "WERBUNG_BRIEF", deb, false},
        {"Werbung_Email", &K::Werbung_Email, "WERBUNG_EMAIL", deb, false},
        {"Kursprogramm", &K::Kursprogramm, "KURSPROGRAMM", deb, false},
    };
    return f;
}

}
