/*
 * Shared helpers for the rights code: text conversions, an emptiness test for queries, the box for
 * rights that cannot be loaded, and a copy of a query's current row into a named table through a
 * generated, parameter-bound insert.
 */
#include "access/Rechtewerkzeuge.h"

#include "platform/Cp1252.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Meldungen.h"
#include "platform/Textwerkzeuge.h"

#include <QVariant>
#include <QVector>

namespace Rechtewerkzeuge {

// Reads the digits from the right, each shifted by its distance from the end: "101" gives 1 + 0 +
// 4 = 5. The sum is built unsigned, so a 32nd digit of 1 turns negative after the cast.
qint32 BinToInt(const QString& Binary)
{
    quint32 ergebnis = 0;
    const int n = Binary.size();
    for (int i = n - 1; i >= 0; --i) {
        const quint32 ziffer = static_cast<quint32>(StrToInt(QString(Binary.at(i))));
        const int abstand = n - 1 - i;
        // A shift of 32 or more is undefined in C++; those digits fall off the top.
        if (abstand < 32)
            ergebnis += ziffer << abstand;
    }
    return static_cast<qint32>(ergebnis);
}

// An open query is empty when it is at its start and its end at once.
bool IstLeer(const DbAbfrage* q) { return !q->isOpen() || (q->bof() && q->eof()); }

// Cuts after 20 bytes of the Windows-1252 form, one byte per character, and turns them back into
// text.
QString Kurztext(const QString& text) { return cp1252::decode(cp1252::encode(text).left(20)); }

void Ladefehler_melden(const QString& code, const QString& Modul, const QString& Submodul)
{
    // The line breaks of this message are lone CR characters.
    Meldungen::box(QStringLiteral("Es konnten keine Benutzerrechte geladen werden,\r"
                                  "bitte informieren Sie einen Administrator!\r\r\r"
                                  "Errorcode: ")
                       + code + QLatin1Char('/') + Modul + QLatin1Char('/') + Submodul,
                   QStringLiteral("Problem"), Meldungen::Symbol::Fehler, Meldungen::Ok);
}

void Zeile_klonen(const QString& tabelle, DbAbfrage* quelle, DbAbfrage* ziel, int ersatzFeld,
                  const QString& ersatzWert, DbAbfrage* schreiber)
{
    if (!istBezeichner(tabelle))
        throw Fehler(QStringLiteral("Ungültiger Tabellenname '%1'").arg(tabelle));
    // Without the target's fields the insert would name no column, and the
    // server would add an empty row.
    if (!ziel->isOpen())
        throw Fehler(QStringLiteral("Die Zeile kann nicht in die Tabelle %1 kopiert werden: "
                                    "die Zieldatenmenge ist nicht geöffnet.")
                         .arg(tabelle));
    // The target needs column 0 plus at least one column to write, and ersatzFeld must lie among
    // them: ersatzFeld 3 needs four fields.
    if (ziel->feldNamen().size() <= qMax(1, ersatzFeld))
        throw Fehler(QStringLiteral("Die Zeile kann nicht in die Tabelle %1 kopiert werden: "
                                    "die Zieldatenmenge hat nicht die Felder der Tabelle.")
                         .arg(tabelle));
    // recNo counts from 1, so the current row is index recNo - 1; column 0 is neither read nor
    // named in the insert, so the table fills it itself.
    const int zeile = quelle->recNo() - 1;
    QVector<QVariant> werte(quelle->feldNamen().size());
    for (int i = 1; i < werte.size(); ++i)
        werte[i] = quelle->wertAn(zeile, i);

    const QStringList felder = ziel->feldNamen();
    QStringList spalten;
    QStringList platzhalter;
    for (int i = 1; i < felder.size(); ++i) {
        if (!istBezeichner(felder.at(i)))
            throw Fehler(QStringLiteral("Ungültiger Feldname '%1'").arg(felder.at(i)));
        spalten << QLatin1Char('`') + felder.at(i) + QLatin1Char('`');
        platzhalter << QStringLiteral(":F%1").arg(i);
    }
    schreiber->setSQL(QStringLiteral("Insert Into `%1` (%2) Values (%3)")
                          .arg(tabelle, spalten.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))));
    for (int i = 1; i < felder.size(); ++i) {
        const QString name = QStringLiteral("F%1").arg(i);
        // ersatzFeld takes ersatzWert as text instead of the copied value; target columns beyond
        // the source's count are bound to NULL.
        if (i == ersatzFeld)
            schreiber->setText(name, ersatzWert);
        else if (i < werte.size())
            schreiber->setWert(name, werte.at(i));
        else
            schreiber->setNull(name);
    }
    schreiber->execute();
    // Reopening reads the target's rows again.
    if (ziel->isOpen())
        ziel->open();
}

}
