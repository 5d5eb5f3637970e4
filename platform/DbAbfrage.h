#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class DbVerbindung;
class QSqlQuery;

// Bound views of a query stay still while it is rebuilt (disableControls
// and enableControls, paired on every path).
class AnzeigeSperre;

// The query component: the only way the program runs SQL.
//
// The SQL text names its parameters as ":Name" (case-insensitive). Every
// placeholder must be bound before the statement runs, and binding a name the
// text does not hold is an error. A SELECT is read completely into memory on
// open, so the record count, the record number and moving back and forth work
// like a client-side data set. Every failure raises DatenbankFehler with the
// driver's text.
class DbAbfrage : public QObject {
    Q_OBJECT
public:
    explicit DbAbfrage(DbVerbindung* verbindung, QObject* parent = nullptr);
    ~DbAbfrage() override;

    // The connection the query runs on: its own, or else the program's.
    DbVerbindung* verbindung() const;
    void setVerbindung(DbVerbindung* verbindung) { m_verbindung = verbindung; }

    // The program's one connection, used by every query that was given none
    // of its own. The database module sets it when it is made.
    static void setProgrammverbindung(DbVerbindung* verbindung);

    // Keeps the statement prepared on the server between runs of the same
    // text, so a statement run at every keystroke costs one round trip
    // instead of two. For statements that name their columns: a kept
    // statement holds the result's column layout from its preparation.
    void setAnweisungBehalten(bool behalten);

    // Setting the text closes the query and forgets every bound value.
    void setSQL(const QString& sql);
    QString sql() const { return m_sql; }
    QStringList parameterNamen() const { return m_paramNamen; }

    // Text as it stands; a null text binds the empty text, never NULL.
    void setText(const QString& name, const QString& wert);
    // A number given as text: the empty text binds NULL.
    void setZahl(const QString& name, const QString& wert);
    // A date given as "dd.MM.yyyy": the empty text binds NULL; any other text
    // that is no such date raises KonvertierungsFehler.
    void setDatum(const QString& name, const QString& wert);
    // Bytes (pictures): a null array binds NULL.
    void setBytes(const QString& name, const QByteArray& wert);
    void setNull(const QString& name);
    void setWert(const QString& name, const QVariant& wert);

    // Runs a statement that returns rows and reads them all.
    void open();
    // Runs a statement that returns no rows.
    void execute();
    // The same for a write that stands alone, in a transaction of its own:
    // the begin finds a connection lost while the window stood idle and opens
    // it again before anything is sent; the write itself is never repeated.
    void executeAllein();
    void close();
    bool isOpen() const { return m_offen; }
    // The rows the last statement found (an update counts a row that already
    // held its values, too).
    int rowsAffected() const { return m_betroffen; }
    // After an update or delete aimed at one row by its key: false when the
    // statement found no row, i.e. the row is gone (the connection counts the
    // rows found, so a row that already held the values counts too).
    bool zeileGefunden() const { return m_betroffen > 0; }
    // After an insert: the key the database numbered for the new row; null
    // when it numbered none (a table without a key counter).
    QVariant eingefuegterSchluessel() const { return m_eingefuegt; }
    // The error text of the last statement that failed, the driver's where
    // the server refused it; empty once a statement has run or the text has
    // been replaced. For callers that see only the closed result of a
    // routine that dropped the error.
    QString letzterFehler() const { return m_letzterFehler; }

    // Navigation over the rows read by open().
    int recordCount() const { return m_zeilen.size(); }
    int recNo() const;             // 1-based, 0 when empty or closed
    void setRecNo(int nr);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void next();
    void prior();
    void last();
    // Moves to the first row whose field equals the text; false if none.
    bool locate(const QString& feld, const QString& wert);

    // Fields of the current row, by name (case-insensitive).
    bool hatFeld(const QString& feld) const;
    QStringList feldNamen() const { return m_felder; }
    // NULL reads as the empty text; dates as "dd.MM.yyyy".
    QString feldText(const QString& feld) const;
    QVariant feldWert(const QString& feld) const;
    QByteArray feldBytes(const QString& feld) const;
    bool feldIstNull(const QString& feld) const;
    // Value by row index (0-based) and column index, for views.
    QVariant wertAn(int zeile, int spalte) const;
    int spaltenIndex(const QString& feld) const;

    // Bound views stop following while the query is rebuilt.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_sperre > 0; }

    static QString alsText(const QVariant& wert);

signals:
    // The rows were replaced (opened or closed).
    void datenGeaendert();
    // The current row changed.
    void zeileGeaendert();

private:
    void ausfuehren(bool mitZeilen);
    int pruefeName(const QString& name) const;
    void meldeDaten();
    void meldeZeile();

    // Runs the statement in m_anweisung (kept, or made anew); false when
    // the driver refused it.
    bool lauf(DbVerbindung* verbindung);
    void anweisungFreigeben();
    static bool istLesend(const QString& sql);

    DbVerbindung* m_verbindung;
    QString m_sql;
    QString m_sqlAusgefuehrt;        // the text with "?" for every placeholder
    QStringList m_paramNamen;        // upper case, in order of first appearance
    QVector<int> m_platzhalter;      // for every "?", its index in m_paramNamen
    QHash<int, QVariant> m_werte;    // bound values by parameter index

    // The statement of the last run; between runs only a kept one.
    std::unique_ptr<QSqlQuery> m_anweisung;
    QString m_anweisungSql;          // its text, once prepared
    DbVerbindung* m_anweisungVerbindung = nullptr;
    bool m_anweisungBehalten = false;

    QStringList m_felder;
    QHash<QString, int> m_feldIndex; // upper-case name -> column
    QVector<QVector<QVariant>> m_zeilen;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_offen = false;
    int m_betroffen = 0;
    QVariant m_eingefuegt;
    QString m_letzterFehler;
    int m_sperre = 0;
    bool m_datenVerpasst = false;
    bool m_zeileVerpasst = false;
};

class AnzeigeSperre {
public:
    explicit AnzeigeSperre(DbAbfrage& q) : m_q(q) { m_q.disableControls(); }
    ~AnzeigeSperre() { m_q.enableControls(); }
    AnzeigeSperre(const AnzeigeSperre&) = delete;
    AnzeigeSperre& operator=(const AnzeigeSperre&) = delete;

private:
    DbAbfrage& m_q;
};

// A query named name (its component name), owned by eltern, on the
// program's connection.
DbAbfrage* neueAbfrage(QObject* eltern, const QString& name);
