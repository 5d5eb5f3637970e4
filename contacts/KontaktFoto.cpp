/*
 * Reads an employee's photo on first demand. Daten queries MITARBEITER.FOTO by the stored key
 * through FDM's connection and keeps the bytes in mutable members, so a const call fills the
 * cache. A missing row or a null FOTO leaves the bytes null.
 */
#include "contacts/KontaktFoto.h"

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "core/TFDM.h"

KontaktFoto::KontaktFoto(const QString& mitarbeiterId)
    : m_gesetzt(true), m_mitarbeiterId(mitarbeiterId)
{
}

QByteArray KontaktFoto::Daten() const
{
    if (!m_gesetzt || m_gelesen)
        return m_daten;
    if (!m_mitarbeiterId.isEmpty()) {
        if (!FDM)
            throw DatenbankFehler(QStringLiteral("Keine Datenbankverbindung"));
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Select FOTO from MITARBEITER where MITARBEITER_ID = :Mitarbeiter_ID"));
        q.setZahl(QStringLiteral("Mitarbeiter_ID"), m_mitarbeiterId);
        q.open();
        if (q.recordCount() > 0 && !q.feldIstNull(QStringLiteral("FOTO")))
            m_daten = q.feldBytes(QStringLiteral("FOTO"));
    }
    // Set only after a read that did not raise, so a failed query is tried again on the next call.
    m_gelesen = true;
    return m_daten;
}
