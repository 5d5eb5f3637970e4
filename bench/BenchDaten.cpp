/*
 * Fills the benchmark database with set-based inserts over a 0 .. 99,999 number table and prints
 * the time of each step. It also supplies the pieces the benchmarks share: the floor statement of
 * the employee search, checks that throw, the evaluation of times, a runner that wraps a benchmark
 * in the test fixture, a filter for platform notes, and key events timed until a view has painted.
 * fuellen writes through TestDatenbank, so it runs inside mitProgramm's lauf. letzteTaste depends
 * on Malzeuge recording the model's row count at each paint of the view's viewport.
 */
#include "bench/BenchDaten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <memory>

#include "platform/Fehleranzeige.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/TestDatenbank.h"

namespace BenchDaten {

// Nanoseconds divided by 1e9 give fractional seconds, e.g. 12,340,000 ns gives 0.01234 s.
double sekunden(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

namespace {

// Shared by all output here; each writer flushes, so a step's time is printed before the next step
// starts.
QTextStream aus(stdout);

// 0 .. 99,999 from five cross-joined digit tables.
const char* kZahlen =
    "(Select a.Z + 10 * b.Z + 100 * c.Z + 1000 * d.Z + 10000 * e.Z As N "
    "from BENCH_ZIFFER a, BENCH_ZIFFER b, BENCH_ZIFFER c, BENCH_ZIFFER d, BENCH_ZIFFER e) x";

// The time covers the whole execution of the statement and is printed with two decimals.
void schritt(const QString& text, const QString& sql)
{
    QElapsedTimer t;
    t.start();
    TestDatenbank::ausfuehren(sql);
    aus << QStringLiteral("  %1: %2 s\n").arg(text).arg(sekunden(t), 0, 'f', 2);
    aus.flush();
}

QtMessageHandler g_vorherigeAusgabe = nullptr;
QString g_hinweisAnfang;

void ausgabe(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    // Messages that begin with the prefix are dropped; all others go on to the handler that was
    // installed before.
    if (!text.startsWith(g_hinweisAnfang))
        g_vorherigeAusgabe(typ, kontext, text);
}

}

void fuellen()
{
    QElapsedTimer gesamt;
    gesamt.start();
    aus << "Fuellen der Datenbank:\n";
    // Ten digits cross-joined five times give 10^5 rows; a=4, b=3, c=2, d=1, e=0 gives N = 1234.
    TestDatenbank::ausfuehren("Create Table BENCH_ZIFFER (Z INT PRIMARY KEY)");
    TestDatenbank::ausfuehren("Insert Into BENCH_ZIFFER Values (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)");
    // Every PLZ row points at this country (LAENDER_ID 1), and the floor joins PLZ to LAENDER.
    TestDatenbank::ausfuehren("Insert Into LAENDER (LAND_ID, LAND) Values (1, \"Schweiz\")");
    // Keys 1 .. 1000 with postcodes N + 1000 padded to four digits: N=0 gives "1000" and N=999
    // gives "1999". The contacts' PLZ_ID, 1 + N MOD 1000, stays in this range.
    schritt("1000 Postleitzahlen",
            QStringLiteral("Insert Into PLZ (PLZ_ID, PLZ, ORT, LAENDER_ID) "
                           "Select N + 1, LPAD(N + 1000, 4, \"0\"), CONCAT(\"Ort \", N), 1 from %1 where N < 1000")
                .arg(QLatin1String(kZahlen)));
    // Employees: contact keys 1 .. 100,000. Twenty employees share each
    // last-name stem, so a prefix of a stem matches about 20 rows.
    schritt("100000 Kontakte (Mitarbeiter)",
            QStringLiteral(
                "Insert Into KONTAKTDATEN (KONTAKTDATEN_ID, INAKTIV, ANREDE_ID, TITEL_ID, GESCHLECHT_ID, VORNAME, "
                "NACHNAME, ABTEILUNG, STRASSE1, PLZ_ID, TEL_P, TEL_G1, HANDY, EMAIL_G, GEBURTSTAG, ZIVILSTAND_ID, "
                "KONTOINHABER1, IBAN1, MITARBEITER, DEBITOR, KREDITOR, WEBKONTAKT) "
                "Select N + 1, \"N\", 1, 1, 1, CONCAT(\"Vorname\", N MOD 97), "
                "CONCAT(\"Nachname\", LPAD((N + 1) DIV 20, 4, \"0\"), \"-\", (N + 1) MOD 20), \"Werk\", "
                "CONCAT(\"Hauptstrasse \", N), 1 + N MOD 1000, CONCAT(\"044 \", N), CONCAT(\"058 \", N), "
                "CONCAT(\"079 \", N), CONCAT(\"m\", N, \"@firma.ch\"), \"1960-01-01\" + INTERVAL (N MOD 15000) DAY, 1, "
                "CONCAT(\"Vorname Nachname \", N), CONCAT(\"CH93 0076 2011 6238 \", N), \"J\", \"N\", \"N\", \"N\" "
                "from %1")
                .arg(QLatin1String(kZahlen)));
    // Employee key and contact key are both N + 1, and the personnel number is padded to six
    // digits, e.g. N=0 gives "000001".
    schritt("100000 Mitarbeiter",
            QStringLiteral(
                "Insert Into MITARBEITER (MITARBEITER_ID, KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT, "
                "GESPERRT, BENUTZERGRUPPE_ID, ABTEILUNG_ID, MA_ANG_STATUS_ID, DATUM_ESD_MESSUNG, ANMERKUNGEN, INAKTIV) "
                "Select N + 1, N + 1, LPAD(N + 1, 6, \"0\"), CONCAT(\"user\", N + 1), UPPER(MD5(N)), \"N\", 1, 1, 1, "
                "\"2000-01-01\", CONCAT(\"Anmerkung zu Mitarbeiter \", N + 1), \"N\" from %1")
                .arg(QLatin1String(kZahlen)));
    // Every 20th employee (20, 40, .. 100,000) gets 4 bytes repeated 5120 times, which is 20,480
    // bytes, on 5,000 rows.
    schritt("5000 Fotos zu 20 KB",
            "Update MITARBEITER Set FOTO = REPEAT(UNHEX(\"FFD8FFE0\"), 5120) where MITARBEITER_ID MOD 20 = 0");
    // Debtor contacts take keys 100,001 .. 200,000, clear of the employees' keys. MITARBEITER "N"
    // keeps them out of the floor, which requires "J".
    schritt("100000 Kontakte (Debitoren)",
            QStringLiteral(
                "Insert Into KONTAKTDATEN (KONTAKTDATEN_ID, INAKTIV, ANREDE_ID, TITEL_ID, GESCHLECHT_ID, FIRMA, "
                "VORNAME, NACHNAME, STRASSE1, PLZ_ID, TEL_G1, EMAIL_G, MITARBEITER, DEBITOR, KREDITOR, WEBKONTAKT) "
                "Select N + 100001, \"N\", 1, 1, 1, CONCAT(\"Firma \", N), CONCAT(\"Vorname\", N MOD 89), "
                "CONCAT(\"Kunde\", N), CONCAT(\"Industriestrasse \", N), 1 + N MOD 1000, CONCAT(\"044 \", N), "
                "CONCAT(\"info\", N, \"@kunde.ch\"), \"N\", \"J\", \"N\", \"N\" from %1")
                .arg(QLatin1String(kZahlen)));
    // Debtor N + 1 points at contact N + 100001, and its debtor numbers start at 10,000.
    schritt("100000 Debitoren",
            QStringLiteral(
                "Insert Into DEBITOREN (DEBITOR_ID, KONTAKTDATEN_ID, DEBITOR_SEIT, INAKTIV, DEBITORNR, DEBITORNR_RE, "
                "DEBITORNR_WE, DEBITOR_SHOP_ID, DEBITOREN_GRUPPE_ID, SKONTO_TAGE, SKONTO_PROZENT, ZAHLUNGSZIEL, "
                "KREDITLIMIT, RABATT_PROZENT, WERBESTUFE) "
                "Select N + 1, N + 100001, \"2020-01-01\", \"N\", N + 10000, N + 10000, N + 10000, 1, 0, 10, \"0\", "
                "30, 0, \"0\", \"0\" from %1")
                .arg(QLatin1String(kZahlen)));
    // Refreshes the index statistics after the bulk loads, so the server plans queries with the
    // current row counts.
    TestDatenbank::ausfuehren("Analyze Table KONTAKTDATEN, MITARBEITER, DEBITOREN, PLZ");
    aus << QStringLiteral("  gesamt: %1 s\n\n").arg(sekunden(gesamt), 0, 'f', 2);
    aus.flush();
}

// bedingung must be a complete predicate and is placed between the join conditions; sortierung
// follows "order by" as it stands. The inner joins leave out any employee whose reference rows are
// missing.
QString bodenSql(const QString& bedingung, const QString& sortierung)
{
    return "Select MITARBEITER.MITARBEITER_ID from MITARBEITER, KONTAKTDATEN, PLZ, LAENDER, VORGABEN_ANREDE, "
           "VORGABEN_TITEL, VORGABEN_ABTEILUNG, VORGABEN_MA_ANG_STATUS "
           "where MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID and "
           + bedingung
           + " and KONTAKTDATEN.PLZ_ID = PLZ.PLZ_ID and KONTAKTDATEN.ANREDE_ID = VORGABEN_ANREDE.ANREDE_ID "
             "and KONTAKTDATEN.TITEL_ID = VORGABEN_TITEL.TITEL_ID "
             "and MITARBEITER.ABTEILUNG_ID = VORGABEN_ABTEILUNG.ABTEILUNG_ID "
             "and MITARBEITER.MA_ANG_STATUS_ID = VORGABEN_MA_ANG_STATUS.MA_ANG_STATUS_ID "
             "and KONTAKTDATEN.MITARBEITER = \"J\" and MITARBEITER.INAKTIV <> \"J\" "
             "and PLZ.LAENDER_ID = LAENDER.LAND_ID order by "
           + sortierung;
}

// The thrown Fehler is caught by mitProgramm, which prints it and returns 1.
void pruefen(bool bedingung, const QString& text)
{
    if (!bedingung)
        throw Fehler("Benchmark ungueltig: " + text);
}

QString ms(double s) { return QString::number(s * 1000.0, 'f', 2) + " ms"; }

// Sorts its own copy and takes index size/2: the middle value for an odd count, the upper of the
// two middle values for an even count (4 values give index 2). Expects at least one time.
double median(std::vector<double> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

Zeiten auswerten(std::vector<double> zeiten)
{
    std::sort(zeiten.begin(), zeiten.end());
    return {median(zeiten), zeiten.front(), zeiten.back()};
}

int mitProgramm(const QString& name, const std::function<void(Programmfixture&)>& lauf)
{
    // Stays null if the fixture's constructor throws; the fixture's messages are then skipped.
    std::unique_ptr<Programmfixture> fx;
    int ergebnis = 0;
    try {
        fx = std::make_unique<Programmfixture>(name);
        fx->meldungen().erlaubeAlle();
        lauf(*fx);
    } catch (const Fehler& e) {
        // Only Fehler is caught here; other exceptions leave the function.
        aus << e.klassenName() << ": " << e.text() << "\n";
        ergebnis = 1;
    }
    if (fx)
        for (const QString& text : fx->meldungen().texte())
            aus << "Meldung: " << text << "\n";
    aus.flush();
    return ergebnis;
}

void plattformhinweiseAus(const QString& anfang)
{
    g_hinweisAnfang = anfang;
    // Keeps the previous handler so that ausgabe can forward the messages that pass.
    g_vorherigeAusgabe = qInstallMessageHandler(ausgabe);
}

void fensterumgebung(const QString& submodul)
{
    fuellen();
    // Grants user group "1" the submodule of module "200" with the value 64, then signs in user
    // "1".
    Programmfixture::rechteSetzen(QStringLiteral("1"), {{QStringLiteral("200"), submodul, 64}});
    Programmfixture::angemeldet(QStringLiteral("1"));
}

// Filters the viewport because the table view paints its rows there. The view must outlive the
// witness, whose destructor removes the filter again.
Malzeuge::Malzeuge(QTableView* ansicht) : m_ansicht(ansicht) { ansicht->viewport()->installEventFilter(this); }

Malzeuge::~Malzeuge() { m_ansicht->viewport()->removeEventFilter(this); }

bool Malzeuge::eventFilter(QObject*, QEvent* e)
{
    // Records the model's row count at paint time, not the number of rows visible.
    if (e->type() == QEvent::Paint)
        gemalteZeilen = m_ansicht->model()->rowCount();
    // Returns false so the paint still reaches the viewport.
    return false;
}

void taste(QLineEdit* feld, QEvent::Type art, QChar c)
{
    // Backspace for '\b', otherwise the code of the upper-case character, e.g. 'f' gives
    // Qt::Key_F. Backspace carries no text.
    const int code = c == QLatin1Char('\b') ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
    QKeyEvent e(art, code, Qt::NoModifier, c == QLatin1Char('\b') ? QString() : QString(c));
    // sendEvent delivers the event synchronously, so the field has handled the key before this
    // returns.
    QApplication::sendEvent(feld, &e);
}

double letzteTaste(QLineEdit* feld, QTableView* ansicht, QChar c, int zeilen, const QString& text)
{
    Malzeuge zeuge(ansicht);
    // Handles pending events before the timed part starts.
    QApplication::processEvents();
    taste(feld, QEvent::KeyPress, c);
    // Discards any paint recorded before the key-up, so only later paints can end the wait.
    zeuge.gemalteZeilen = -1;

    QElapsedTimer t;
    t.start();
    taste(feld, QEvent::KeyRelease, c);
    // Waits for a paint with exactly zeilen rows and fails after 60 s, reporting the model's
    // current row count.
    while (zeuge.gemalteZeilen != zeilen) {
        QApplication::processEvents();
        pruefen(t.elapsed() < 60000, QStringLiteral("\"%1\": das Gitter zeigt keine %2 Zeilen (%3)")
                                         .arg(text)
                                         .arg(zeilen)
                                         .arg(ansicht->model()->rowCount()));
    }
    // The time covers the key-up handling and every event processed until the matching paint.
    return sekunden(t);
}

}
