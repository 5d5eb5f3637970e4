/*
 * Checks, row by row, the font that a named widget holds against a family, pixel size and bold
 * flag listed in a data table, with no sign-in and no user action in between. schrift_data adds
 * one row per window and component pair, and schrift looks up the window under FMain and then the
 * component under that window before it compares the three font properties.
 */
#include <QtTest>

#include "app/Instanzen.h"
#include "app/TFMain.h"

// The fonts every window shows, to the pixel, as its layout declares them:
// family, pixel height and weight of each named component, and the name of
// the window itself. A component that declares no font shows its window's.
class TstSchriften : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The schrift rows find every window as a child of FMain, so they depend on this call
        // having made FMain and placed the other windows beneath it before the first row runs.
        ErzeugeInstanzen();
        // Nobody signs in: the windows are only looked at.
        TFMain::Anmeldung = nullptr;
    }

    // The windows that schrift reaches through findChild are FMain's children, so Qt deletes them
    // together with it.
    void cleanupTestCase() { delete FMain.data(); }

    void schrift_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("bauteil");
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        // Each row is named "window.component", for example "FLogin.lblUsername"; a row with an
        // empty component gets a name ending in a dot, such as "FMain.".
        const auto zeile = [](const char* fenster, const char* bauteil, const char* familie, int pixel, bool fett) {
            QTest::addRow("%s.%s", fenster, bauteil) << fenster << bauteil << familie << pixel << fett;
        };
        // An empty component name makes schrift check the window's own font rather than one of its
        // children's.
        zeile("FMain", "", "Tahoma", 11, false);
        zeile("FLogin", "", "Tahoma", 11, false);
        zeile("FLogin", "lblCredit", "Tahoma", 11, false);
        zeile("FLogin", "lblUsername", "Tahoma", 11, true);
        zeile("FLogin", "lblPasswort", "Tahoma", 11, true);
        zeile("FLogin", "Label1", "Tahoma", 11, true);
        zeile("FLogin", "edUsername", "Verdana", 13, false);
        zeile("FLogin", "edPasswort", "Verdana", 13, false);
        zeile("FLogin", "sbOK", "Verdana", 13, true);
        zeile("FLogin", "sbAbbruch", "Verdana", 13, true);
        zeile("FPW_Wechsel", "", "Tahoma", 11, false);
        zeile("FPW_Wechsel", "GroupBox1", "Tahoma", 11, false);
        zeile("FPW_Wechsel", "lblMatNr", "Verdana", 13, true);
        zeile("FPW_Wechsel", "lblBuchungsNr_WE", "Verdana", 13, true);
        zeile("FPW_Wechsel", "Label1", "Verdana", 13, true);
        zeile("FPW_Wechsel", "edPW_alt", "Verdana", 13, false);
        zeile("FPW_Wechsel", "edPW_neu", "Verdana", 13, false);
        zeile("FPW_Wechsel", "edPW_best", "Verdana", 13, false);
        zeile("FPW_Wechsel", "btnErfassen", "Verdana", 12, false);
        zeile("FPW_Wechsel", "btnAbbruch", "Verdana", 12, false);
        zeile("FMitarbeiter_suchen", "", "Tahoma", 11, false);
        zeile("FMitarbeiter_suchen", "edPersonalNr", "Tahoma", 11, false);
        zeile("FMitarbeiter_suchen", "lblMatNr", "Verdana", 13, true);
        zeile("FMitarbeiter_suchen", "lblBuchungsNr_WE", "Verdana", 13, true);
        zeile("FMitarbeiter_suchen", "Label1", "Verdana", 13, true);
        zeile("FMitarbeiter_suchen", "BitBtn1", "Verdana", 12, false);
        zeile("FMitarbeiter_suchen", "BitBtn4", "Verdana", 12, false);
        zeile("FMitarbeiter_suchen", "JvDBGrid1", "Verdana", 13, false);
        zeile("FPLZ_Ort_Auswaehlen", "", "Tahoma", 11, false);
        zeile("FPLZ_Ort_Auswaehlen", "Label1", "Verdana", 12, true);
        zeile("FPLZ_Ort_Auswaehlen", "edSuche", "Verdana", 12, false);
        zeile("FPLZ_Ort_Auswaehlen", "DBGrid1", "Arial", 11, false);
        zeile("FPLZ_Ort_Auswaehlen", "btnWeiter", "Verdana", 12, false);
        zeile("FPLZ_Ort_Auswaehlen", "btnAbbruch", "Verdana", 12, false);
        // Under a form's style sheet: captions without a font of their own.
        zeile("FBenutzerrechte", "Label37", "Tahoma", 11, false);
        zeile("FBenutzerrechte", "JvXPButton_LoginName", "Tahoma", 11, false);
        zeile("FGruppenrechte", "btnLaden", "Tahoma", 11, false);
        zeile("FGruppenrechte", "lblBezeichnung", "Verdana", 12, false);
        zeile("FKurzmeldung", "lbl0", "Tahoma", 16, true);
        zeile("FKurzmeldung", "lbl1", "Tahoma", 13, false);
    }

    void schrift()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, bauteil);
        QFETCH(QString, familie);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        // FMain is not its own child, so it is taken directly; every other window is searched for
        // among FMain's descendants, which findChild searches recursively.
        QWidget* f = fenster == QLatin1String("FMain") ? FMain.data() : FMain->findChild<QWidget*>(fenster);
        QVERIFY2(f, qPrintable(fenster));
        // findChild already matches by name, so this comparison only has an effect on the FMain
        // row, where it requires the main window's object name to be "FMain".
        QCOMPARE(f->objectName(), fenster);
        // The recursive search also finds a component nested in panels or group boxes; if two
        // children share a name, the first match is the one checked.
        QWidget* w = bauteil.isEmpty() ? f : f->findChild<QWidget*>(bauteil);
        QVERIFY2(w, qPrintable(bauteil));
        QCOMPARE(w->font().family(), familie);
        // pixelSize() returns -1 for a font that is given in points, so each row also requires the
        // font to be set in pixels.
        QCOMPARE(w->font().pixelSize(), pixel);
        QCOMPARE(w->font().bold(), fett);
    }
};

QTEST_MAIN(TstSchriften)
#include "tst_schriften.moc"
