#include <QtTest>

#include "tests/support/KontaktTestdaten.h"
#include "tests/support/SkriptMeldungen.h"
#include "contacts/TKontakt.h"

using namespace KontaktTestdaten;

namespace {
const QString kMeldung = QStringLiteral("Das Objekt TKontakt wurde fehlerhaft initialisiert.\r\n"
                                        "Erlaubte Übergabeparameter sind: \r\n"
                                        "- Debitor\r\n"
                                        "- Kreditor\r\n"
                                        "- Mitarbeiter");
}

class TstKontaktInit : public QObject {
    Q_OBJECT
private slots:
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
        if (meldung)
            m.antworte(Meldungen::Ok);
        TKontakt k;
        fuellen(k, QStringLiteral("alt-"));
        k.Foto = KontaktFoto(QStringLiteral("7"));
        k.Init(art);

        QStringList erwartet;
        for (const auto& t : texte())
            erwartet << t.first + QLatin1Char('=');
        for (const auto& f : flags())
            erwartet << f.first + QStringLiteral("=N");
        const QMap<QString, QString> besonders{
            {"KontaktArt", art}, {"Debitor_Shop_ID", "1"}, {"DebitorNr", "1"}, {"DebitorNr_WE", "1"},
            {"DebitorNr_RE", "1"}, {"Skonto_Tage", "10"}, {"Skonto_Prozent", "0"}, {"Zahlungsziel", "30"},
            {"Kreditlimit", "0"}, {"Rabatt_Prozent", "0"}, {"Werbestufe", "0"}, {"Debitoren_Gruppe_ID", "0"},
            {"Abrechnung_BH", "J"},
        };
        const QStringList bleibt{"Kreditor_ID", "Kreditor_Nr", "Kunden_Nr", "Kreditor_Art_PF",
                                 "MWST_Nr", "Kreditor_seit", "UVP_Bindung"};
        for (QString& e : erwartet) {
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

    void datenpruefungIstImmerWahr()
    {
        TKontakt k;
        fuellen(k, QStringLiteral("x"));
        QVERIFY(k.Datenpruefung());
    }
};

QTEST_MAIN(TstKontaktInit)
#include "tst_kontakt_init.moc"
