/*
 * Implements the query component: setSQL splits the text into driver text with "?" placeholders
 * plus a list of names, the set* methods store values by parameter index, and open and execute run
 * the statement through ausfuehren, which reopens a lost connection once and, for open, copies
 * every row into memory. The navigation methods move a cursor (m_pos, m_bof, m_eof) over those
 * rows. Changes are reported through meldeDaten and meldeZeile, which hold the signals back while
 * controls are disabled; enableControls sends them later. A query with no connection of its own
 * runs on the program-wide one set by setProgrammverbindung.
 */
#include "platform/DbAbfrage.h"

#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "platform/Textwerkzeuge.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Letters, digits and underscore make up a parameter name.
bool istNamenszeichen(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Splits the SQL text into the text the driver gets ("?" for each ":Name")
// and the list of names. Quotes, back-quoted names and comments are skipped,
// so a colon inside a literal is no placeholder.
void zerlege(const QString& sql, QString& aus, QStringList& namen, QVector<int>& platzhalter)
{
    aus.clear();
    namen.clear();
    platzhalter.clear();
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // Inside a literal a backslash copies the next character unread, except in back-quoted
        // names, and a doubled closing quote stays inside; so 'it''s :x' is copied whole and
        // yields no placeholder.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            const QChar ende = c;
            aus.append(c);
            ++i;
            while (i < n) {
                const QChar d = sql.at(i);
                aus.append(d);
                ++i;
                if (d == QLatin1Char('\\') && ende != QLatin1Char('`') && i < n) {
                    aus.append(sql.at(i));
                    ++i;
                } else if (d == ende) {
                    if (i < n && sql.at(i) == ende) { // doubled quote
                        aus.append(sql.at(i));
                        ++i;
                    } else {
                        break;
                    }
                }
            }
            continue;
        }
        // Line comments are copied up to the newline; the newline itself goes through the plain
        // copy at the end of the loop.
        if (c == QLatin1Char('#') || sql.mid(i, 3) == QLatin1String("-- ")) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                aus.append(sql.at(i++));
            continue;
        }
        // An unterminated block comment swallows the rest of the text.
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int e = sql.indexOf(QLatin1String("*/"), i + 2);
            const int bis = e < 0 ? n : e + 2;
            aus.append(sql.mid(i, bis - i));
            i = bis;
            continue;
        }
        // A colon opens a placeholder only before a letter or underscore and not after a name
        // character or another colon, so "12:30" and "a::b" pass through untouched. Example:
        // "WHERE a = :Id OR b = :ID" gives "WHERE a = ? OR b = ?", namen ["ID"], platzhalter [0,
        // 0].
        if (c == QLatin1Char(':') && i + 1 < n
            && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))
            && (i == 0 || (!istNamenszeichen(sql.at(i - 1)) && sql.at(i - 1) != QLatin1Char(':')))) {
            int j = i + 1;
            while (j < n && istNamenszeichen(sql.at(j)))
                ++j;
            // Upper-casing makes names case-insensitive, and a repeated name reuses its first
            // index.
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            int idx = namen.indexOf(name);
            if (idx < 0) {
                namen.append(name);
                idx = namen.size() - 1;
            }
            platzhalter.append(idx);
            aus.append(QLatin1Char('?'));
            i = j;
            continue;
        }
        aus.append(c);
        ++i;
    }
}

}

DbAbfrage::DbAbfrage(DbVerbindung* verbindung, QObject* parent)
    : QObject(parent), m_verbindung(verbindung)
{
}

DbAbfrage::~DbAbfrage() = default;

void DbAbfrage::setSQL(const QString& sql)
{
    // Closing first means a new text never shows the old rows; the bound values are dropped
    // because their indices belong to the old name list.
    close();
    m_letzterFehler.clear();
    m_sql = sql;
    m_werte.clear();
    zerlege(sql, m_sqlAusgefuehrt, m_paramNamen, m_platzhalter);
}

int DbAbfrage::pruefeName(const QString& name) const
{
    // Unknown names raise DatenbankFehler, so a misspelt parameter fails at binding rather than at
    // run time.
    const int idx = m_paramNamen.indexOf(name.toUpper());
    if (idx < 0)
        throw DatenbankFehler(QStringLiteral("Parameter '%1' nicht gefunden").arg(name));
    return idx;
}

void DbAbfrage::setWert(const QString& name, const QVariant& wert)
{
    m_werte.insert(pruefeName(name), wert);
}

void DbAbfrage::setText(const QString& name, const QString& wert)
{
    setWert(name, QVariant(wert.isNull() ? QStringLiteral("") : wert));
}

void DbAbfrage::setZahl(const QString& name, const QString& wert)
{
    // The trimmed text is bound as a string value; there is no numeric conversion here.
    if (wert.trimmed().isEmpty())
        setNull(name);
    else
        setWert(name, QVariant(wert.trimmed()));
}

void DbAbfrage::setDatum(const QString& name, const QString& wert)
{
    if (wert.trimmed().isEmpty()) {
        setNull(name);
        return;
    }
    // The message quotes the text as given, untrimmed.
    const QDate d = QDate::fromString(wert.trimmed(), Datumsformat);
    if (!d.isValid())
        throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiges Datum").arg(wert));
    setWert(name, QVariant(d));
}

void DbAbfrage::setBytes(const QString& name, const QByteArray& wert)
{
    if (wert.isNull())
        setNull(name);
    else
        setWert(name, QVariant(wert));
}

void DbAbfrage::setNull(const QString& name)
{
    // A null QVariant of string type is the NULL that is bound.
    setWert(name, QVariant(QMetaType::fromType<QString>()));
}

bool DbAbfrage::lauf(DbVerbindung* verbindung)
{
    // A statement is reused only when it is kept, exists, has placeholders, and was prepared on
    // the same connection for the same text; a text without placeholders is never prepared and so
    // never reused.
    const bool wieder = m_anweisungBehalten && m_anweisung && !m_platzhalter.isEmpty()
                        && m_anweisungVerbindung == verbindung && m_anweisungSql == m_sqlAusgefuehrt;
    if (!wieder) {
        anweisungFreigeben();
        m_anweisung = std::make_unique<QSqlQuery>(verbindung->db());
        m_anweisung->setForwardOnly(true);
        if (m_platzhalter.isEmpty())
            return m_anweisung->exec(m_sqlAusgefuehrt);
        if (!m_anweisung->prepare(m_sqlAusgefuehrt))
            return false;
        m_anweisungSql = m_sqlAusgefuehrt;
        m_anweisungVerbindung = verbindung;
        // A statement prepared on a connection ends with it.
        if (m_anweisungBehalten)
            connect(verbindung, &DbVerbindung::sitzungEndet, this, &DbAbfrage::anweisungFreigeben,
                    Qt::UniqueConnection);
    }
    // Binding is positional: a name used twice is bound at both of its "?" positions with the same
    // value.
    for (int i = 0; i < m_platzhalter.size(); ++i)
        m_anweisung->bindValue(i, m_werte.value(m_platzhalter.at(i)));
    return m_anweisung->exec();
}

void DbAbfrage::anweisungFreigeben()
{
    m_anweisung.reset();
    m_anweisungSql.clear();
    m_anweisungVerbindung = nullptr;
}

void DbAbfrage::setAnweisungBehalten(bool behalten)
{
    m_anweisungBehalten = behalten;
    // Switching keeping off releases any kept statement at once.
    if (!behalten)
        anweisungFreigeben();
}

bool DbAbfrage::istLesend(const QString& sql)
{
    // Only the first six characters count: "  select * from t" gives "SELECT", while text starting
    // with a comment or WITH counts as no read.
    const QString anfang = sql.trimmed().left(6).toUpper();
    return anfang == QLatin1String("SELECT") || anfang.startsWith(QLatin1String("SHOW"));
}

void DbAbfrage::ausfuehren(bool mitZeilen)
{
    // Records the text for letzterFehler and returns the exception for the caller to throw.
    const auto fehler = [this](const QString& text) {
        m_letzterFehler = text;
        return DatenbankFehler(text);
    };
    DbVerbindung* const verbindung = this->verbindung();
    if (!verbindung)
        throw fehler(QStringLiteral("Keine Verbindung zugewiesen"));
    // Every name must have a value before anything is sent.
    for (int i = 0; i < m_paramNamen.size(); ++i)
        if (!m_werte.contains(i))
            throw fehler(QStringLiteral("Parameter '%1' ohne Wert").arg(m_paramNamen.at(i)));

    // The action after a lost connection finds it restored (outside a
    // transaction; inside one the transaction has failed already).
    if (verbindung->istVerloren() && !verbindung->inTransaktion()) {
        try {
            verbindung->wiederherstellen();
        } catch (const DatenbankFehler& e) {
            throw fehler(e.text());
        }
    }

    // After the run the statement is closed, or, when it is kept, only its
    // result is let go; a statement that failed is never kept.
    bool gelungen = false;
    // The guard runs on every exit, thrown ones included; gelungen is set only on the two
    // successful returns.
    const auto abschluss = qScopeGuard([this, &gelungen] {
        if (m_anweisungBehalten && gelungen && m_anweisung)
            m_anweisung->finish();
        else
            anweisungFreigeben();
    });

    bool ok = lauf(verbindung);
    // m_anweisung exists here because lauf creates it or reuses it before running.
    if (!ok && DbVerbindung::istVerbindungsverlust(m_anweisung->lastError())) {
        const QString text = sqlFehlertext(m_anweisung->lastError());
        verbindung->verlorenMelden();
        if (verbindung->inTransaktion())
            throw fehler(text);
        // Opened again once. Only a read is run again: a write may have
        // landed before the connection broke, so its failure is shown.
        try {
            verbindung->wiederherstellen();
        } catch (const DatenbankFehler&) {
            throw fehler(text);
        }
        // Only open() of a statement read as SELECT or SHOW is run a second time.
        if (!mitZeilen || !istLesend(m_sqlAusgefuehrt))
            throw fehler(text);
        ok = lauf(verbindung);
    }
    QSqlQuery& q = *m_anweisung;
    if (!ok)
        throw fehler(sqlFehlertext(q.lastError()));
    m_letzterFehler.clear();

    // Both paths record the affected-row count and insert id.
    m_betroffen = q.numRowsAffected();
    m_eingefuegt = q.lastInsertId();
    if (!mitZeilen) {
        gelungen = true;
        return;
    }

    m_felder.clear();
    m_feldIndex.clear();
    m_zeilen.clear();
    // A non-select run through open leaves the query open with no fields and no rows.
    if (q.isSelect()) {
        const QSqlRecord rec = q.record();
        const int spalten = rec.count();
        for (int i = 0; i < spalten; ++i) {
            m_felder.append(rec.fieldName(i));
            const QString schluessel = rec.fieldName(i).toUpper();
            if (!m_feldIndex.contains(schluessel)) // first of equal names wins
                m_feldIndex.insert(schluessel, i);
        }
        while (q.next()) {
            QVector<QVariant> zeile(spalten);
            for (int i = 0; i < spalten; ++i)
                zeile[i] = q.value(i);
            m_zeilen.append(std::move(zeile));
        }
        // A fetch error after some rows raises the error; open then clears the partial rows.
        if (q.lastError().isValid())
            throw fehler(sqlFehlertext(q.lastError()));
    }
    gelungen = true;
    m_offen = true;
    // After open the cursor stands on the first row with bof set, or at -1 with eof set when
    // empty.
    m_pos = m_zeilen.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_zeilen.isEmpty();
}

void DbAbfrage::open()
{
    close();
    try {
        ausfuehren(true);
    } catch (...) {
        m_felder.clear();
        m_feldIndex.clear();
        m_zeilen.clear();
        meldeDaten();
        throw;
    }
    meldeDaten();
}

void DbAbfrage::execute()
{
    close();
    ausfuehren(false);
}

void DbAbfrage::executeAllein()
{
    // If execute throws, the guard's destructor rolls back; bestaetigen runs only after success.
    Transaktion transaktion(*verbindung());
    execute();
    transaktion.bestaetigen();
}

void DbAbfrage::close()
{
    // Only an open query reports, so repeated closes emit nothing.
    const bool warOffen = m_offen;
    m_offen = false;
    m_zeilen.clear();
    m_felder.clear();
    m_feldIndex.clear();
    m_pos = -1;
    m_eof = true;
    m_bof = true;
    if (warOffen)
        meldeDaten();
}

int DbAbfrage::recNo() const { return m_pos < 0 ? 0 : m_pos + 1; }

void DbAbfrage::setRecNo(int nr)
{
    if (m_zeilen.isEmpty())
        return;
    // Out-of-range numbers are clamped: with 3 rows, setRecNo(10) goes to row 3 and setRecNo(0) to
    // row 1; both ends are cleared.
    m_pos = qBound(0, nr - 1, m_zeilen.size() - 1);
    m_eof = false;
    m_bof = false;
    meldeZeile();
}

void DbAbfrage::first()
{
    m_pos = m_zeilen.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_zeilen.isEmpty();
    meldeZeile();
}

// A step clears both ends first and sets the one it runs into, so after
// next() on the last row eof() holds and bof() does not, and the other way round.
void DbAbfrage::next()
{
    // At eof nothing moves; from the last row only eof is set, with no signal.
    if (m_eof)
        return;
    m_bof = false;
    if (m_pos + 1 < m_zeilen.size()) {
        ++m_pos;
        meldeZeile();
    } else {
        m_eof = true;
    }
}

void DbAbfrage::prior()
{
    if (m_bof)
        return;
    m_eof = false;
    if (m_pos > 0) {
        --m_pos;
        meldeZeile();
    } else {
        m_bof = true;
    }
}

void DbAbfrage::last()
{
    // eof holds at once after last; on an empty set m_pos is -1 and bof holds too.
    m_pos = m_zeilen.size() - 1;
    m_eof = true;
    m_bof = m_zeilen.isEmpty();
    meldeZeile();
}

bool DbAbfrage::locate(const QString& feld, const QString& wert)
{
    // Values are compared in their alsText form, so a date matches "dd.MM.yyyy"; an unknown field
    // throws even with no rows, and with no match the position is unchanged.
    const int s = spaltenIndex(feld);
    for (int i = 0; i < m_zeilen.size(); ++i) {
        if (alsText(m_zeilen.at(i).at(s)) == wert) {
            m_pos = i;
            m_eof = false;
            m_bof = false;
            meldeZeile();
            return true;
        }
    }
    return false;
}

bool DbAbfrage::hatFeld(const QString& feld) const { return m_feldIndex.contains(feld.toUpper()); }

int DbAbfrage::spaltenIndex(const QString& feld) const
{
    const auto it = m_feldIndex.constFind(feld.toUpper());
    if (it == m_feldIndex.constEnd())
        throw DatenbankFehler(QStringLiteral("Feld '%1' nicht gefunden").arg(feld));
    return it.value();
}

QVariant DbAbfrage::feldWert(const QString& feld) const
{
    const int s = spaltenIndex(feld);
    // Without a current row the field is still checked, then an invalid QVariant is returned.
    if (m_pos < 0 || m_pos >= m_zeilen.size())
        return QVariant();
    return m_zeilen.at(m_pos).at(s);
}

QVariant DbAbfrage::wertAn(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= m_zeilen.size() || spalte < 0 || spalte >= m_felder.size())
        return QVariant();
    return m_zeilen.at(zeile).at(spalte);
}

QString DbAbfrage::alsText(const QVariant& wert)
{
    if (wert.isNull())
        return QString(QLatin1String(""));
    switch (wert.metaType().id()) {
    case QMetaType::QDate:
        return wert.toDate().toString(Datumsformat);
    case QMetaType::QDateTime:
        return wert.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(wert.toByteArray());
    default:
        return wert.toString();
    }
}

QString DbAbfrage::feldText(const QString& feld) const { return alsText(feldWert(feld)); }

QByteArray DbAbfrage::feldBytes(const QString& feld) const
{
    const QVariant v = feldWert(feld);
    if (v.isNull())
        return QByteArray();
    // Text columns are handed out as their UTF-8 bytes.
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

bool DbAbfrage::feldIstNull(const QString& feld) const { return feldWert(feld).isNull(); }

void DbAbfrage::disableControls() { ++m_sperre; }

void DbAbfrage::enableControls()
{
    // A counter already at zero is left alone. Only the last enable sends the missed signals, once
    // each, and changed data also sends zeileGeaendert: after two disables and one enable nothing
    // is sent yet.
    if (m_sperre > 0 && --m_sperre == 0) {
        if (m_datenVerpasst)
            emit datenGeaendert();
        if (m_datenVerpasst || m_zeileVerpasst)
            emit zeileGeaendert();
        m_datenVerpasst = m_zeileVerpasst = false;
    }
}

void DbAbfrage::meldeDaten()
{
    // The missed signal is remembered and sent by enableControls.
    if (m_sperre > 0) {
        m_datenVerpasst = true;
        return;
    }
    emit datenGeaendert();
    emit zeileGeaendert();
}

void DbAbfrage::meldeZeile()
{
    if (m_sperre > 0) {
        m_zeileVerpasst = true;
        return;
    }
    emit zeileGeaendert();
}

namespace {
// The QPointer turns null when the connection object is destroyed, so verbindung() then returns
// null and ausfuehren raises an error.
QPointer<DbVerbindung> g_programmverbindung;
}

DbVerbindung* DbAbfrage::verbindung() const { return m_verbindung ? m_verbindung : g_programmverbindung.data(); }

void DbAbfrage::setProgrammverbindung(DbVerbindung* verbindung) { g_programmverbindung = verbindung; }

DbAbfrage* neueAbfrage(QObject* eltern, const QString& name)
{
    // With no connection of its own, the query falls back on the program's connection.
    auto* q = new DbAbfrage(nullptr, eltern);
    q->setObjectName(name);
    return q;
}
