#pragma once
#include <QTemporaryDir>

#include "tools/EinstellungenSchreiber.h"

// A program folder of its own for a test, with a key file and a settings file
// for the test server; each piece can be written with a chosen fault.
class EinstellungsOrdner {
public:
    EinstellungsOrdner();
    ~EinstellungsOrdner();

    QString pfad() const; // with trailing separator
    Schluesselwerte schluessel() const { return m_schluessel; }
    // Settings for the test database (the current TestDatenbank).
    EinstellungenSchreiber::Verbindung testVerbindung() const;

    void schreibeSchluessel();
    void schreibeSchluesselText(const QByteArray& inhalt);
    void schreibeEinstellungen(const EinstellungenSchreiber::Verbindung& v);
    void schreibeEinstellungenText(const QByteArray& inhalt);
    void entferne(const QString& datei);

private:
    QTemporaryDir m_dir;
    Schluesselwerte m_schluessel;
};
