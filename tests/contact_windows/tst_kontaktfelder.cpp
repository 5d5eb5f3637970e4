// The contact fields on a window of their own: the postcode round trip with
// the program's postcode picker, the salutation and title lookups, and the
// remarks kept as loaded.
#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "contact_windows/Kontaktfelder.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "contacts/TKontakt.h"
#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "platform/SuchKombobox.h"
#include "tests/support/Kontaktfensterhilfe.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/TestDatenbank.h"

namespace {

using Kontaktfensterhilfe::kBegriffUnbekannt;
using Kontaktfensterhilfe::kKeinNeuerOrt;
using Kontaktfensterhilfe::kKeinOrt;
using Kontaktfensterhilfe::imPickerWaehlen;
using Kontaktfensterhilfe::kAnredeGeloescht;
using Kontaktfensterhilfe::wiederAktivieren;

const QString kTitelGeloescht =
    QStringLiteral("Der zugehörige Titel wurde gelöscht!\r\nDer Titel des Testkontakts muss daher neu zugeordnet werden!");

// A window as the contact windows hand their controls over.
class Testfenster : public QWidget {
public:
    // schlichteAnmerkungen: the remarks in a plain text field, as the
    // debtor window has them, instead of a rich text field.
    explicit Testfenster(bool nurNachEingabe, bool fokusNachKnopf, bool schlichteAnmerkungen = false)
    {
        auto* l = new QVBoxLayout(this);
        const auto edit = [&](const char* name) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(name));
            l->addWidget(e);
            return e;
        };
        const auto liste = [&](const char* name, const char* feld) {
            auto* b = new SuchKombobox(this);
            b->setObjectName(QLatin1String(name));
            b->setEditable(true);
            b->setListFeld(QLatin1String(feld));
            l->addWidget(b);
            return b;
        };
        Anrede = liste("jvDBSearchCB_Anrede", "ANREDE");
        Titel = liste("jvDBSearchCB_Titel", "TITEL");
        Knopf = new QToolButton(this);
        Knopf->setObjectName(QStringLiteral("JvXPButton_PLZ"));
        Knopf->setFocusPolicy(Qt::NoFocus);
        l->addWidget(Knopf);
        PLZ = edit("edPLZ");
        Ort = edit("edOrt");
        Land = edit("edLand");
        TelP = edit("edTelP");
        Anderes = edit("edAnderes");
        if (schlichteAnmerkungen) {
            Memo = new QPlainTextEdit(this);
            l->addWidget(Memo);
        } else {
            Anmerkungen = new QTextEdit(this);
            Anmerkungen->setAcceptRichText(false);
            l->addWidget(Anmerkungen);
        }

        Kontaktfelder::Teile t{PLZ,
                               Ort,
                               Land,
                               Knopf,
                               Anrede,
                               Titel,
                               neueAbfrage(this, QStringLiteral("quAnrede")),
                               neueAbfrage(this, QStringLiteral("quTitel")),
                               neueAbfrage(this, QStringLiteral("quSuchen")),
                               neueAbfrage(this, QStringLiteral("quPLZ")),
                               kTitelGeloescht};
        t.reAnmerkungen = Anmerkungen;
        t.memoAnmerkungen = Memo;
        t.FokusNachPLZKnopf = fokusNachKnopf ? TelP : nullptr;
        t.NachschlagenNurNachEingabe = nurNachEingabe;
        felder = new Kontaktfelder(this, t);
    }

    QLineEdit* PLZ;
    QLineEdit* Ort;
    QLineEdit* Land;
    QLineEdit* TelP;
    QLineEdit* Anderes;
    QToolButton* Knopf;
    SuchKombobox* Anrede;
    SuchKombobox* Titel;
    QTextEdit* Anmerkungen = nullptr;
    QPlainTextEdit* Memo = nullptr;
    Kontaktfelder* felder;
};

}

class TstKontaktfelder : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> fx;
    std::unique_ptr<Testfenster> w;

    void fensterZeigen(bool nurNachEingabe = true, bool fokusNachKnopf = true, bool schlichteAnmerkungen = false)
    {
        w = std::make_unique<Testfenster>(nurNachEingabe, fokusNachKnopf, schlichteAnmerkungen);
        w->felder->Vorgaben_laden();
        w->show();
        wiederAktivieren(w.get());
    }

    // A contact shown with postcode key 1 (München), salutation "Frau".
    TKontakt kontakt(const QString& anmerkungen = QString())
    {
        TKontakt k;
        k.Init(QStringLiteral("Mitarbeiter"));
        k.Anrede_ID = QStringLiteral("3");
        k.Titel_ID = QStringLiteral("2");
        k.PLZ_ID = QStringLiteral("1");
        k.PLZ = QStringLiteral("80331");
        k.Ort = QStringLiteral("München");
        k.Land = QStringLiteral("Deutschland");
        k.Anmerkungen = anmerkungen;
        return k;
    }

    void tippe(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        QTRY_VERIFY(e->hasFocus());
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
    }

private slots:
    void initTestCase()
    {
        fx = std::make_unique<Programmfixture>(QStringLiteral("kontaktfelder"));
        Kontaktfensterhilfe::vorgabenAnlegen();
    }

    void cleanupTestCase() { fx.reset(); }

    void init() { fx->meldungen().leeren(); }

    void cleanup()
    {
        PRUEFE_MELDUNGEN(fx->meldungen());
        QVERIFY(Modalhelfer_aufraeumen());
        fx->meldungen().erlaubeAlle();
        w.reset();
        fx->meldungen().erlaubeAlle(false);
    }

    // Leaving the postcode field: one place fills place and country at
    // once; several or none clear them and open the picker with the typed
    // postcode, whose choice may replace it; a cancelled picker leaves no
    // key (the shown contact's key is stale), a message and the focus in
    // the field.
    void postleitzahl_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<int>("zeile"); // in the picker; -1 cancels, -2 no picker expected
        QTest::addColumn<QString>("angezeigt");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("plzId");
        QTest::newRow("eindeutig") << "20095" << -2 << "20095" << "Hamburg" << "Deutschland" << "5";
        QTest::newRow("als Zahl verglichen") << "1067" << -2 << "1067" << "Dresden" << "Deutschland" << "4";
        QTest::newRow("mehrere Orte, zweiter gewählt") << "5400" << 1 << "5400" << "Ennetbaden" << "Schweiz" << "3";
        QTest::newRow("mehrere Orte, abgebrochen") << "5400" << -1 << "5400" << "" << "" << "";
        QTest::newRow("keiner, anderer gewählt") << "2009" << 0 << "20095" << "Hamburg" << "Deutschland" << "5";
        QTest::newRow("keiner, abgebrochen") << "99999" << -1 << "99999" << "" << "" << "";
        QTest::newRow("geleert") << "" << -2 << "" << "" << "" << "";
    }

    void postleitzahl()
    {
        QFETCH(QString, plz);
        QFETCH(int, zeile);
        QFETCH(QString, angezeigt);
        QFETCH(QString, ort);
        QFETCH(QString, land);
        QFETCH(QString, plzId);
        fensterZeigen();
        w->felder->anzeigen(kontakt());
        QString suchtext;
        bool geoeffnet = false;
        if (zeile > -2)
            beimNaechstenModalenFenster<TFPLZ_Ort_Auswaehlen>([&](TFPLZ_Ort_Auswaehlen* picker) {
                geoeffnet = true;
                suchtext = picker->findChild<QLineEdit*>(QStringLiteral("edSuche"))->text();
                imPickerWaehlen(picker, zeile);
            });
        if (zeile == -1)
            fx->meldungen().antworte(Meldungen::Ok);
        tippe(w->PLZ, plz);
        w->Anderes->setFocus();
        QCOMPARE(geoeffnet, zeile > -2);
        if (geoeffnet)
            QCOMPARE(suchtext, plz);
        if (zeile == -1) {
            QCOMPARE(fx->meldungen().texte(), QStringList{kKeinOrt});
            QCOMPARE(fx->meldungen().boxen().at(0).form, Meldungen::Form::Einfach);
            wiederAktivieren(w.get());
            QTRY_VERIFY(w->PLZ->hasFocus());
        } else {
            QVERIFY(fx->meldungen().boxen().isEmpty());
        }
        QCOMPARE(w->PLZ->text(), angezeigt);
        QCOMPARE(w->Ort->text(), ort);
        QCOMPARE(w->Land->text(), land);
        QCOMPARE(w->felder->sPLZ_ID, plzId);

        // What a save takes into the record.
        TKontakt k;
        w->felder->uebernehmen(k);
        QCOMPARE(k.PLZ, angezeigt);
        QCOMPARE(k.PLZ_ID, plzId);
        QCOMPARE(k.Ort, ort);
        QCOMPARE(k.Land, land);
    }

    // Leaving the field with the text it had on entering looks nothing up,
    // and coming back from another window is no entering: the postcode
    // typed before is still looked up when the field is left.
    void unveraendertUndFensterwechsel()
    {
        fensterZeigen();
        w->felder->anzeigen(kontakt());
        w->PLZ->setFocus();
        QTRY_VERIFY(w->PLZ->hasFocus());
        w->Anderes->setFocus();
        QCOMPARE(w->Ort->text(), QStringLiteral("München"));
        QCOMPARE(w->felder->sPLZ_ID, QStringLiteral("1"));

        tippe(w->PLZ, QStringLiteral("20095"));
        {
            QWidget anderes;
            anderes.show();
            anderes.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&anderes));
        }
        wiederAktivieren(w.get());
        QTRY_VERIFY(w->PLZ->hasFocus());
        w->Anderes->setFocus();
        QCOMPARE(w->Ort->text(), QStringLiteral("Hamburg"));
        QCOMPARE(w->felder->sPLZ_ID, QStringLiteral("5"));
    }

    // The "..." button: the picker with the field's postcode; a choice
    // replaces postcode, place, country and key, a cancel keeps them with
    // the message for the place shown; then the focus goes where the window
    // says, or stays.
    void knopf_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("fokusNachKnopf");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("plzId");
        QTest::newRow("gewählt") << "5400" << 1 << true << QStringList() << "Ennetbaden" << "3";
        QTest::newRow("abgebrochen, Ort gezeigt") << "80331" << -1 << true << QStringList{kKeinNeuerOrt} << "München"
                                                  << "1";
        QTest::newRow("abgebrochen, kein Ort") << "" << -1 << false << QStringList{kKeinOrt} << "" << "";
    }

    void knopf()
    {
        QFETCH(QString, plz);
        QFETCH(int, zeile);
        QFETCH(bool, fokusNachKnopf);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, ort);
        QFETCH(QString, plzId);
        fensterZeigen(true, fokusNachKnopf);
        if (plz.isEmpty())
            w->felder->leeren();
        else
            w->felder->anzeigen(kontakt());
        w->PLZ->setText(plz);
        w->Anderes->setFocus();
        QString suchtext;
        beimNaechstenModalenFenster<TFPLZ_Ort_Auswaehlen>([&](TFPLZ_Ort_Auswaehlen* picker) {
            suchtext = picker->findChild<QLineEdit*>(QStringLiteral("edSuche"))->text();
            imPickerWaehlen(picker, zeile);
        });
        for (int i = 0; i < meldungen.size(); ++i)
            fx->meldungen().antworte(Meldungen::Ok);
        QTest::mouseClick(w->Knopf, Qt::LeftButton);
        QCOMPARE(suchtext, plz);
        QCOMPARE(fx->meldungen().texte(), meldungen);
        QCOMPARE(w->Ort->text(), ort);
        QCOMPARE(w->felder->sPLZ_ID, plzId);
        wiederAktivieren(w.get());
        QTRY_VERIFY((fokusNachKnopf ? w->TelP : w->Anderes)->hasFocus());
        // A place picked by the button is not looked up again on leaving.
        if (zeile >= 0) {
            w->PLZ->setFocus();
            QTRY_VERIFY(w->PLZ->hasFocus());
            w->Anderes->setFocus();
            QCOMPARE(w->Ort->text(), ort);
        }
    }

    // Salutation and title: a text no active entry has is refused for the
    // salutation (message, focus back) and accepted with an empty key for
    // the title; a known text gives its key.
    void anredeUndTitel_data()
    {
        QTest::addColumn<QString>("anrede");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("anredeId");
        QTest::addColumn<QString>("titelId");
        QTest::newRow("bekannt") << "Herr" << "Dr." << QStringList() << "2" << "2";
        QTest::newRow("Anrede unbekannt") << "Fraeulein" << "Dr." << QStringList{kBegriffUnbekannt} << "" << "2";
        QTest::newRow("inaktiv") << "Firma" << "Prof." << QStringList{kBegriffUnbekannt} << "" << "";
    }

    void anredeUndTitel()
    {
        QFETCH(QString, anrede);
        QFETCH(QString, titel);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, anredeId);
        QFETCH(QString, titelId);
        fensterZeigen();
        w->felder->anzeigen(kontakt());
        w->felder->Anrede_und_Titel_waehlen();
        QCOMPARE(w->Anrede->Text(), QStringLiteral("Frau"));

        w->Titel->setFocus();
        QTRY_VERIFY(w->Titel->hasFocus());
        w->Titel->lineEdit()->selectAll();
        QTest::keyClicks(w->Titel->lineEdit(), titel);
        w->Anderes->setFocus();
        QTRY_VERIFY(w->Anderes->hasFocus());
        QCOMPARE(fx->meldungen().texte(), QStringList());
        QCOMPARE(w->felder->sTitel_ID, titelId);

        for (int i = 0; i < meldungen.size(); ++i)
            fx->meldungen().antworte(Meldungen::Ok);
        w->Anrede->setFocus();
        QTRY_VERIFY(w->Anrede->hasFocus());
        w->Anrede->lineEdit()->selectAll();
        QTest::keyClicks(w->Anrede->lineEdit(), anrede);
        w->Anderes->setFocus();
        QCOMPARE(fx->meldungen().texte(), meldungen);
        if (!meldungen.isEmpty())
            QCOMPARE(fx->meldungen().boxen().at(0).form, Meldungen::Form::Einfach);
        QTRY_VERIFY((meldungen.isEmpty() ? static_cast<QWidget*>(w->Anderes) : w->Anrede)->hasFocus());
        QCOMPARE(w->felder->sAnrede_ID, anredeId);

        TKontakt k;
        w->felder->uebernehmen(k);
        QCOMPARE(k.Anrede_ID, anredeId);
        QCOMPARE(k.Titel_ID, titelId);
    }

    // Keys the lists do not show: a message each, nothing selected, and the
    // keys kept until the user picks or types; where the window asks for
    // it, leaving a list looks its text up without that.
    void geloeschteSchluessel_data()
    {
        QTest::addColumn<bool>("nurNachEingabe");
        QTest::addColumn<QString>("anredeNachVerlassen");
        QTest::addColumn<QStringList>("meldungenNachVerlassen");
        QTest::newRow("nachgeschlagen nach Eingabe") << true << "4" << QStringList();
        // The empty text finds the empty first entry.
        QTest::newRow("nachgeschlagen bei jedem Verlassen") << false << "1" << QStringList();
    }

    void geloeschteSchluessel()
    {
        QFETCH(bool, nurNachEingabe);
        QFETCH(QString, anredeNachVerlassen);
        QFETCH(QStringList, meldungenNachVerlassen);
        fensterZeigen(nurNachEingabe);
        TKontakt k = kontakt();
        k.Anrede_ID = QStringLiteral("4");
        k.Titel_ID = QStringLiteral("3");
        w->felder->anzeigen(k);
        fx->meldungen().antworte(Meldungen::Ok);
        fx->meldungen().antworte(Meldungen::Ok);
        w->felder->Anrede_und_Titel_waehlen();
        QCOMPARE(fx->meldungen().texte(), (QStringList{kAnredeGeloescht, kTitelGeloescht}));
        QCOMPARE(fx->meldungen().boxen().at(0).typ, Meldungen::Typ::Information);
        QCOMPARE(fx->meldungen().boxen().at(1).typ, Meldungen::Typ::Information);
        QCOMPARE(w->Anrede->ItemIndex(), -1);
        QCOMPARE(w->Titel->ItemIndex(), -1);
        QCOMPARE(w->felder->sAnrede_ID, QStringLiteral("4"));
        QCOMPARE(w->felder->sTitel_ID, QStringLiteral("3"));

        fx->meldungen().leeren();
        w->Anrede->setFocus();
        QTRY_VERIFY(w->Anrede->hasFocus());
        w->Anderes->setFocus();
        QTRY_VERIFY(w->Anderes->hasFocus());
        QCOMPARE(fx->meldungen().texte(), meldungenNachVerlassen);
        QCOMPARE(w->felder->sAnrede_ID, anredeNachVerlassen);
    }

    // Remarks: unedited, written back exactly as loaded (CR LF, no-break
    // space, line separator, a lone LF); edited, every character as it
    // stands and the line breaks as CR LF, also a break typed with Shift,
    // in either kind of text field.
    void anmerkungen_data()
    {
        QTest::addColumn<QString>("geladen");
        QTest::addColumn<QString>("getippt"); // at the end of the first line; LF: Return, U+2028: Shift+Return
        QTest::addColumn<bool>("schlicht");    // a plain text field
        QTest::addColumn<QString>("gespeichert");
        const QString roh = QStringLiteral("Zeile 1\r\nZeile\u00a02\u2028weiter\nEnde\r\n");
        QTest::newRow("unverändert") << roh << "" << false << roh;
        QTest::newRow("bearbeitet")
            << roh << "!" << false << QStringLiteral("Zeile 1!\r\nZeile\u00a02\u2028weiter\r\nEnde\r\n");
        QTest::newRow("leer, dann getippt") << "" << "neu" << false << "neu";
        QTest::newRow("Zeilenumbruch") << "" << "a\nb" << false << "a\r\nb";
        QTest::newRow("Umschalt+Eingabe")
            << roh << QStringLiteral("!\u2028neu") << false
            << QStringLiteral("Zeile 1!\r\nneu\r\nZeile\u00a02\u2028weiter\r\nEnde\r\n");
        QTest::newRow("Umschalt+Eingabe, schlichtes Feld")
            << roh << QStringLiteral("!\u2028neu") << true
            << QStringLiteral("Zeile 1!\r\nneu\r\nZeile\u00a02\u2028weiter\r\nEnde\r\n");
    }

    void anmerkungen()
    {
        QFETCH(QString, geladen);
        QFETCH(QString, getippt);
        QFETCH(bool, schlicht);
        QFETCH(QString, gespeichert);
        fensterZeigen(true, true, schlicht);
        w->felder->anzeigen(kontakt(geladen));
        QWidget* e = schlicht ? static_cast<QWidget*>(w->Memo) : w->Anmerkungen;
        e->setFocus();
        QTRY_VERIFY(e->hasFocus());
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_End);
        for (const QChar z : getippt) {
            if (z == QLatin1Char('\n'))
                QTest::keyClick(e, Qt::Key_Return);
            else if (z == QChar::LineSeparator)
                QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier);
            else
                QTest::keyClicks(e, QString(z));
        }
        TKontakt k;
        w->felder->uebernehmen(k);
        QCOMPARE(k.Anmerkungen, gespeichert);
        QCOMPARE(k.Anmerkungen.toUtf8(), gespeichert.toUtf8());
    }
};

QTEST_MAIN(TstKontaktfelder)
#include "tst_kontaktfelder.moc"
