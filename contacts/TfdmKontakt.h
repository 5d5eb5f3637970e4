#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class DbAbfrage;

// What a view of the search result holds on to: the query whose open rows
// and current row it shows. The grid of the employee search is bound here.
class KontaktDatenquelle : public QObject {
    Q_OBJECT
public:
    KontaktDatenquelle(DbAbfrage* dataSet, QObject* parent);
    DbAbfrage* DataSet() const { return m_dataSet; }

private:
    DbAbfrage* m_dataSet;
};

// The contact record's data module: the search result that every contact
// record shares, and the query every save runs through. Both run on the
// program's one connection (FDM->MyCon) once it is there; creating the
// module touches no database.
class TfdmKontakt : public QObject {
    Q_OBJECT
public:
    explicit TfdmKontakt(QObject* parent = nullptr);
    ~TfdmKontakt() override;

    // The open result of the last search, whichever record ran it.
    DbAbfrage* quKontakt;
    KontaktDatenquelle* dsKontakt;
    DbAbfrage* quSpeichern;
    // The kind whose search filled quKontakt; empty while it is closed.
    QString ergebnisArt;
};

extern QPointer<TfdmKontakt> fdmKontakt;
