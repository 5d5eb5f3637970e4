#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

// Reads an INI file the way Windows profile files are read: section and key
// names without regard to case, the first match wins, blanks around names
// and values trimmed, one pair of quotes around a value dropped, lines
// starting with ";" are comments, CR LF or LF, and the bytes are
// Windows-1252. A key that is present with an empty value gives the empty
// text; a missing key (or file) gives the default.
class IniDatei {
public:
    explicit IniDatei(const QString& pfad);
    static IniDatei ausBytes(const QByteArray& inhalt);

    bool gefunden() const { return m_gefunden; }
    QString ReadString(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const;

private:
    IniDatei() = default;
    void lies(const QByteArray& inhalt);

    struct Eintrag {
        QString abschnitt; // upper case
        QString schluessel; // upper case
        QString wert;
    };
    QVector<Eintrag> m_eintraege;
    bool m_gefunden = false;
};
