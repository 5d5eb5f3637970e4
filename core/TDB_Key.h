#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class DbAbfrage;

// The settings store: a value by module and key for the signed-in user,
// falling back to the defaults table (the table's name followed by
// "_MASTER") and copying the default to the user where that row asks for it.
// A caller creates a store, sets its table if it is not EINSTELLUNGEN,
// reads and frees it. Database errors are not caught here.
class TDB_Key {
public:
    TDB_Key();
    void Init();
    // Stored upper-cased (ASCII letters); only the two settings tables are accepted.
    void setTabellenname(const QString& name);
    QString Tabellenname() const { return FTabellenname; }

    QString LeseKey(const QString& sModul, const QString& sKey1);
    void SchreibeKey(const QString& sModul, const QString& sKey1, const QString& sWert, const QString& sBeschreibung);
    void SchreibeMasterKey(const QString& sModul, const QString& sKey1, const QString& sWert,
                           const QString& sBeschreibung, const QString& sKlonen);
    void UpdateKey(const QString& sModul, const QString& sKey1, const QString& sWert);

private:
    QString LeseMasterKey(const QString& sModul, const QString& sKey1);
    void OeffneLesen(const QString& sModul, const QString& sKey1);

    QString FTabellenname;
    // Set while a default is being copied: the read that follows the copy
    // must not copy again, or an unreadable copy would repeat forever.
    bool m_kopiert = false;
};

// The two queries every store object shares.
class TfdmDB_Key : public QObject {
    Q_OBJECT
public:
    explicit TfdmDB_Key(QObject* parent = nullptr);
    DbAbfrage* quDB_Key;
    DbAbfrage* quSpeichern;
};

extern QPointer<TfdmDB_Key> fdmDB_Key;
