/*
 * Checks TKontakt::Init and TKontakt::Datenpruefung on records built with the shared test helpers.
 * startwerte fills every property with a prefix and sets a photo. It then calls Init with one of
 * six kinds and compares the full listing from alle() with the values Init must set or keep. Only
 * the three exact kind names pass without a message. datenpruefung runs the check on twelve
 * combinations of kind and content and compares the listing before and after. SkriptMeldungen
 * records the message boxes: answers are scripted before the call and the shown boxes are read
 * afterwards.
 */
#include <QtTest>

#include "tests/support/KontaktTestdaten.h"
#include "tests/support/SkriptMeldungen.h"
#include "contacts/TKontakt.h"

using namespace KontaktTestdaten;

namespace {
// The exact text of the single message Init shows for an unknown kind, CR-LF line ends included;
// startwerte compares it character for character.
const QString kMeldung = QStringLiteral("Das Objekt TKontakt wurde fehlerhaft initialisiert.\r\n"
                                        "Erlaubte Übergabeparameter sind: \r\n"
                                        "- Debitor\r\n"
                                        "- Kreditor\r\n"
                                        "- Mitarbeiter");
}

class TstKontaktInit : public QObject {
    Q_OBJECT
private slots:
    // Six rows: the three kinds Init accepts, and three that must show the message; "debitor"
    // fails, so the match is case-sensitive.
    void startwerte_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("Debitor") << "Debitor" << false;
        QTest::newRow("Mitarbeiter") << "Mitarbeiter" << false;
        QTest::newRow("Kreditor") << "Kreditor" << false;
        QTest::newRow("klein geschrieben") << "debitor" << true;
        QTest::newRow("leer") << "" << true;
        QTest::newRow("anderes Wort") << "Lieferant" << true;
    }

    // A record that held other values before: rows 3 to 81 take their
    // starting values, the creditor's properties, Muster and the ESD date stay.
    void startwerte()
    {
        QFETCH(QString, art);
        QFETCH(bool, meldung);
        SkriptMeldungen m;
        // Only the invalid kinds get an Ok answer scripted for their message box.
        if (meldung)
            m.antworte(Meldungen::Ok);
        TKontakt k;
        fuellen(k, QStringLiteral("alt-"));
        // A set photo lets the test show that Init clears it.
        k.Foto = KontaktFoto(QStringLiteral("7"));
        k.Init(art);

        // Expected listing in alle()'s order: every text property empty, every flag N, then the
        // two entries appended below. QCOMPARE on lists also checks that order.
        QStringList erwartet;
        for (const auto& t : texte())
            erwartet << t.first + QLatin1Char('=');
        for (const auto& f : flags())
            erwartet << f.first + QStringLiteral("=N");
        // Init's starting values. KontaktArt takes the given text even when it is not an accepted
        // kind.
        const QMap<QString, QString> besonders{
            {"KontaktArt", art}, {"Debitor_Shop_ID", "1"}, {"DebitorNr", "1"}, {"DebitorNr_WE", "1"},
            {"DebitorNr_RE", "1"}, {"Skonto_Tage", "10"}, {"Skonto_Prozent", "0"}, {"Zahlungsziel", "30"},
            {"Kreditlimit", "0"}, {"Rabatt_Prozent", "0"}, {"Werbestufe", "0"}, {"Debitoren_Gruppe_ID", "0"},
            {"Abrechnung_BH", "J"},
        };
        // Creditor properties that keep the value fuellen gave them: the prefix followed by the
        // property name.
        const QStringList bleibt{"Kreditor_ID", "Kreditor_Nr", "Kunden_Nr", "Kreditor_Art_PF",
                                 "MWST_Nr", "Kreditor_seit", "UVP_Bindung"};
        for (QString& e : erwartet) {
            // section with 0, 0 takes the text before the first '=', e.g. "Skonto_Tage" from
            // "Skonto_Tage=".
            const QString name = e.section(QLatin1Char('='), 0, 0);
            if (besonders.contains(name))
                e = name + QLatin1Char('=') + besonders.value(name);
            else if (bleibt.contains(name))
                e = name + QStringLiteral("=alt-") + name;
        }
        erwartet << QStringLiteral("Muster=alt-Muster") << QStringLiteral("Datum_ESD_Messung=alt-ESD");

        QCOMPARE(alle(k), erwartet);
        QVERIFY(!k.Foto.istGesetzt());
        QCOMPARE(m.boxen().size(), meldung ? 1 : 0);
        if (meldung) {
            QCOMPARE(m.boxen().at(0).form, Meldungen::Form::Einfach);
            QCOMPARE(m.boxen().at(0).text, kMeldung);
        }
        PRUEFE_MELDUNGEN(m);
    }

    void datenpruefung_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("werte"); // leer | gefuellt | ungueltig
        // Four kinds times three value sets give twelve rows, named e.g. "Lieferant, ungueltig";
        // Lieferant is not an accepted kind.
        for (const char* art : {"Debitor", "Kreditor", "Mitarbeiter", "Lieferant"})
            for (const char* werte : {"leer", "gefuellt", "ungueltig"})
                QTest::addRow("%s, %s", art, werte) << art << werte;
    }

    // The check accepts every record, whatever its values, and changes
    // nothing in it; it shows nothing and needs no database.
    void datenpruefung()
    {
        QFETCH(QString, art);
        QFETCH(QString, werte);
        SkriptMeldungen m;
        m.erlaubeAlle(); // the message of Init for an unknown kind
        TKontakt k;
        k.Init(art);
        // Drops the boxes Init showed, so that only what Datenpruefung shows is checked at the
        // end.
        m.leeren();
        if (werte == QLatin1String("gefuellt")) {
            fuellen(k, QStringLiteral("x"));
        } else if (werte == QLatin1String("ungueltig")) {
            // Values no save would accept: no dates, no numbers, no keys.
            for (const auto& t : texte())
                k.*(t.second) = QStringLiteral("31.02.2000 ; \" ' %_ ") + QString(300, QChar(0x00E4));
            // An empty contact key, a negative employee key and the new-record flag complete the
            // invalid state.
            k.Kontaktdaten_ID.clear();
            k.Mitarbeiter_ID = QStringLiteral("-1");
            k.NeuerDatensatz = true;
        }
        // Snapshot of every property and of the new flag, to show that the check wrote nothing.
        const QStringList vorher = alle(k);
        const bool neu = k.NeuerDatensatz;

        QVERIFY(k.Datenpruefung());

        QCOMPARE(alle(k), vorher);
        QCOMPARE(k.NeuerDatensatz, neu);
        QVERIFY(m.boxen().isEmpty());
    }
};

QTEST_MAIN(TstKontaktInit)
#include "tst_kontakt_init.moc"
