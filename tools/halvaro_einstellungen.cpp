// Writes Einstellungen.ini (and, when asked, a new Schluessel.ini) into a folder.
//
//   halvaro-einstellungen --ordner DIR [--neuer-schluessel] --benutzer U
//       --passwort-datei FILE --host H --port P --datenbank DB [--protokoll TCP]
//   halvaro-einstellungen --help
//
// The password is read from a file (or "-" for standard input), never from
// the command line, where other users could see it.
#include "platform/Cp1252.h"
#include "tools/EinstellungenSchreiber.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Qt's own help and parse errors are English: the tool writes its own.
QString hilfe(const QList<QCommandLineOption>& optionen)
{
    // Each name gets one dash when it is a single letter and two otherwise, plus the value name in
    // angle brackets, so the folder option becomes "--ordner <ordner>".
    QStringList namen;
    for (const QCommandLineOption& o : optionen) {
        QStringList n;
        for (const QString& name : o.names())
            n << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString zeile = n.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty())
            zeile += QStringLiteral(" <") + o.valueName() + QLatin1Char('>');
        namen << zeile;
    }
    // The descriptions start two spaces after the longest of these entries, so they line up in one
    // column.
    int breite = 0;
    for (const QString& n : namen)
        breite = qMax(breite, int(n.size()));
    QString text = QStringLiteral("Aufruf: halvaro-einstellungen [Optionen]\n"
                                  "Schreibt Einstellungen.ini und, mit --neuer-schluessel, eine neue Schluessel.ini "
                                  "in einen Ordner.\n\nOptionen:\n");
    for (int i = 0; i < optionen.size(); ++i) {
        QString beschreibung = optionen.at(i).description();
        // Defaults are taken from the options themselves, so the protocol line ends with
        // "(Vorgabe: TCP)".
        if (!optionen.at(i).defaultValues().isEmpty())
            beschreibung += QStringLiteral(" (Vorgabe: ") + optionen.at(i).defaultValues().join(QStringLiteral(", "))
                + QLatin1Char(')');
        text += QStringLiteral("  ") + namen.at(i).leftJustified(breite + 2) + beschreibung + QLatin1Char('\n');
    }
    return text;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QList<QCommandLineOption> optionen{
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe.")},
        {QStringLiteral("ordner"), QStringLiteral("Zielordner"), QStringLiteral("ordner")},
        {QStringLiteral("neuer-schluessel"), QStringLiteral("Neue Schluessel.ini mit Zufallswerten")},
        {QStringLiteral("benutzer"), QStringLiteral("Datenbankbenutzer"), QStringLiteral("name")},
        {QStringLiteral("passwort-datei"), QStringLiteral("Datei mit dem Passwort, - für die Standardeingabe"),
         QStringLiteral("datei")},
        {QStringLiteral("host"), QStringLiteral("Server"), QStringLiteral("host")},
        {QStringLiteral("port"), QStringLiteral("Port"), QStringLiteral("port")},
        {QStringLiteral("datenbank"), QStringLiteral("Datenbankname"), QStringLiteral("name")},
        {QStringLiteral("protokoll"), QStringLiteral("Protokoll"), QStringLiteral("name"), QStringLiteral("TCP")},
    };
    QCommandLineParser p;
    p.addOptions(optionen);

    QTextStream err(stderr);
    // Exit codes: 1 for parse errors and for files that cannot be read or written, 2 for missing
    // or invalid values, 0 for help and success.
    if (!p.parse(app.arguments())) {
        const QStringList unbekannt = p.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            err << "Unbekannte Option: " << unbekannt.join(QStringLiteral(", ")) << " (Hilfe mit --help)\n";
        } else {
            // The parser's text names the option between single quotes.
            const QString text = p.errorText();
            // Only the text between the first and last single quote is shown; if there is no
            // quoted part, the message names no option.
            const int von = text.indexOf(QLatin1Char('\'')), bis = text.lastIndexOf(QLatin1Char('\''));
            err << "Ungültiger Aufruf";
            if (von >= 0 && bis > von)
                err << " bei " << text.mid(von + 1, bis - von - 1);
            err << ": ein Wert fehlt oder ist zu viel (Hilfe mit --help)\n";
        }
        return 1;
    }
    if (p.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << hilfe(optionen);
        return 0;
    }
    if (!p.isSet(QStringLiteral("ordner"))) {
        err << "--ordner fehlt\n";
        return 2;
    }
    QString ordner = p.value(QStringLiteral("ordner"));
    // The file names are appended directly to the folder, so it must end with a slash.
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');

    Schluesselwerte werte;
    // With --neuer-schluessel a new key file is written before the required options are checked,
    // so a run that stops later with exit 2 has still written Schluessel.ini. Without it, the
    // existing key file in the folder is read.
    if (p.isSet(QStringLiteral("neuer-schluessel"))) {
        werte = EinstellungenSchreiber::neueSchluesselwerte();
        if (!EinstellungenSchreiber::schreibeSchluesselDatei(ordner + QStringLiteral("Schluessel.ini"), werte)) {
            err << "Schluessel.ini konnte nicht geschrieben werden\n";
            return 1;
        }
    } else if (!LeseSchluesselDatei(ordner, werte)) {
        err << "Schluessel.ini fehlt oder ist ungültig (--neuer-schluessel erzeugt eine)\n";
        return 1;
    }

    for (const char* pflicht : {"benutzer", "passwort-datei", "host", "port", "datenbank"})
        if (!p.isSet(QLatin1String(pflicht))) {
            err << "--" << pflicht << " fehlt\n";
            return 2;
        }

    QString passwort;
    const QString quelle = p.value(QStringLiteral("passwort-datei"));
    QFile f;
    // "-" reads standard input; for any other value the comma expression sets the file name before
    // opening.
    const bool offen = quelle == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly)
                                                    : (f.setFileName(quelle), f.open(QIODevice::ReadOnly));
    if (!offen) {
        err << "Passwortdatei nicht lesbar\n";
        return 1;
    }
    passwort = QString::fromUtf8(f.readAll());
    // Only trailing CR and LF are removed, so "geheim\r\n" becomes "geheim", while spaces and
    // every other character stay part of the password.
    while (passwort.endsWith(QLatin1Char('\n')) || passwort.endsWith(QLatin1Char('\r')))
        passwort.chop(1);

    EinstellungenSchreiber::Verbindung v;
    v.benutzer = p.value(QStringLiteral("benutzer"));
    v.passwort = passwort;
    v.host = p.value(QStringLiteral("host"));
    bool portOk = false;
    v.port = p.value(QStringLiteral("port")).toInt(&portOk);
    // toInt fails on anything that is not a number, and values such as 0 or 70000 fall outside the
    // accepted range of 1 to 65535.
    if (!portOk || v.port < 1 || v.port > 65535) {
        err << "--port muss eine Zahl von 1 bis 65535 sein\n";
        return 2;
    }
    v.datenbank = p.value(QStringLiteral("datenbank"));
    v.protokoll = p.value(QStringLiteral("protokoll"));
    // The file holds Windows-1252 bytes: a character outside it would be
    // written as "?" and the program would use a different value. The plain
    // entries are also read back trimmed, one per line.
    const auto einzeilig = [](const QString& t) {
        return t == t.trimmed() && !t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n'));
    };
    if (!cp1252::darstellbar(v.benutzer) || !cp1252::darstellbar(v.passwort) || !cp1252::darstellbar(v.host)
        || !cp1252::darstellbar(v.datenbank) || !cp1252::darstellbar(v.protokoll)) {
        err << "Ein Wert enthält Zeichen außerhalb von Windows-1252\n";
        return 2;
    }
    // Only database and protocol are written as plain text. User, password and host end up as hex
    // text, so line breaks or edge spaces in them cannot break the file's lines.
    if (!einzeilig(v.datenbank) || !einzeilig(v.protokoll)) {
        err << "--datenbank und --protokoll dürfen keine Zeilenumbrüche und keine Leerzeichen am Rand haben\n";
        return 2;
    }
    if (!EinstellungenSchreiber::schreibeEinstellungen(ordner + QStringLiteral("Einstellungen.ini"), v, werte)) {
        err << "Einstellungen.ini konnte nicht geschrieben werden\n";
        return 1;
    }
    return 0;
}
