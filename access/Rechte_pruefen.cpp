/*
 * Reads the user's rights value for a module key under the error display and compares it with the
 * least value, showing the refusal dialog whenever access is not granted.
 */
#include "access/Rechte_pruefen.h"

#include "platform/Fehleranzeige.h"
#include "platform/Meldungen.h"
#include "access/TFS_Benutzerrechte.h"

bool Rechte_pruefen(const QString& Modul, const QString& SubModul, int Mindestrecht, int* Rechtewert)
{
    // Stays 0 when Einlesen or GetUserRechte throws, so the caller's Rechtewert receives 0 then.
    int wert = 0;
    // A database error must not escape: the window's refusal path is what
    // shows the ribbon's tabs again.
    const bool gelesen = Fehleranzeige::fehlerAbfangen([&]() {
        TFS_Benutzerrechte rechte;
        rechte.Einlesen(Modul, SubModul);
        wert = rechte.GetUserRechte();
    });
    if (Rechtewert)
        *Rechtewert = wert;
    // A failed read refuses even when Mindestrecht is 0 or less.
    const bool zugriff = gelesen && wert >= Mindestrecht;
    if (!zugriff)
        Rechte_Ablehnung_zeigen(Modul, SubModul);
    return zugriff;
}

void Rechte_Ablehnung_zeigen(const QString& Modul, const QString& SubModul)
{
    Meldungen::MessageDlg(QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses Modul zu starten!\r\n"
                                         "\r\n"
                                         "Modul:        ")
                              + Modul + QStringLiteral("\r\nSubModul: ") + SubModul,
                          Meldungen::Typ::Information, Meldungen::Ok);
}
