#pragma once
#include <QByteArray>
#include <QString>

// The photo of a loaded employee, held by the record itself. The search
// result carries no picture bytes (a list of all employees would otherwise
// drag every photo across the wire); the bytes are read by the employee's
// key the first time they are asked for and then kept, so they stay valid
// whatever searches run afterwards.
class KontaktFoto {
public:
    // Refers to nothing: the record holds no employee's photo.
    KontaktFoto() = default;
    // The photo of the employee with this key; an empty key (a load that
    // found no row) gives a photo without bytes.
    explicit KontaktFoto(const QString& mitarbeiterId);

    // True once the load of an employee has set it.
    bool istGesetzt() const { return m_gesetzt; }
    // The stored picture file's bytes; null when none is stored. Raises
    // DatenbankFehler when the read fails.
    QByteArray Daten() const;

private:
    bool m_gesetzt = false;
    QString m_mitarbeiterId;
    mutable bool m_gelesen = false;
    mutable QByteArray m_daten;
};
