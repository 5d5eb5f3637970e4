#include <QtTest>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QHash>
#include <QHeaderView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "access/TFBenutzergruppen.h"
#include "access/TFLogin.h"
#include "app/TFMain.h"
#include "contact_windows/TFDebitorverwaltung.h"
#include "contact_windows/TFMitarbeiter_suchen.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/TestDatenbank.h"

// Every window of the program as a user sees it, with the demo data: no
// caption is cut or runs into a neighbour, every highlighted entry of a
// list, drop-down or grid is readable, and the grids size their columns.
namespace {

// The debtor window's two bank buttons are 20 x 20 and show only the start
// of their action's caption, as designed.
const QStringList kKnappeKnoepfe{QStringLiteral("JvXPButton11"), QStringLiteral("JvXPButton12")};

QString name(const QWidget* w) { return w->window()->objectName() + QLatin1Char('.') + w->objectName(); }

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminanz(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}
double kontrast(QRgb a, QRgb b)
{
    const double la = luminanz(a), lb = luminanz(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Width a caption needs and the width its control gives it; 0/0 for a
// control that shows no caption.
QPair<int, int> bedarfUndPlatz(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap())
            return {0, 0};
        return {l->sizeHint().width(), l->width()};
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || b->text().isEmpty())
        return {0, 0};
    QString text = b->text();
    text.remove(QLatin1Char('&'));
    if (auto* t = qobject_cast<QToolButton*>(b))
        return {t->toolButtonStyle() == Qt::ToolButtonIconOnly ? 0 : t->sizeHint().width(), t->width()};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    int bedarf = b->fontMetrics().horizontalAdvance(text);
    QStyle::SubElement teil = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b))
        teil = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b))
        teil = QStyle::SE_RadioButtonContents;
    else if (!b->icon().isNull())
        bedarf += b->iconSize().width() + 4;
    return {bedarf, b->style()->subElementRect(teil, &opt, b).width()};
}


// The ink of a caption drawn in black on white in the given font.
double tinte(const QFont& schrift, const QString& text)
{
    QImage bild(QFontMetrics(schrift).horizontalAdvance(text) + 8, QFontMetrics(schrift).height() + 8,
                QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(bild.rect(), Qt::AlignCenter, text);
    maler.end();
    double summe = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            summe += 255 - qGray(bild.pixel(x, y));
    return summe;
}

// The contrast of the first row with a text as the view paints it highlighted: the
// background beside the text against the text's strongest pixel.
// The selection is set with the view's signals held, so no window reacts.
double markierterKontrast(QAbstractItemView* view)
{
    QAbstractItemModel* m = view->model();
    const QModelIndex alt = view->currentIndex();
    QModelIndex zelle;
    for (int z = 0; z < qMin(m->rowCount(), 5) && !zelle.isValid(); ++z)
        for (int s = 0; s < m->columnCount() && !zelle.isValid(); ++s)
            if (!m->index(z, s).data().toString().isEmpty())
                zelle = m->index(z, s);
    if (!zelle.isValid())
        return -1;
    QImage bild;
    {
        const QSignalBlocker still(view->selectionModel());
        view->selectionModel()->setCurrentIndex(zelle, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        bild = view->viewport()->grab().toImage();
        view->selectionModel()->setCurrentIndex(alt, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The background is the colour most of the cell shows, away from a frame
    // the style may draw around the highlighted row; the text is the pixel
    // that stands out most against it.
    const qreal skala = bild.devicePixelRatio();
    const QRect r = view->visualRect(zelle).adjusted(3, 3, -3, -3).intersected(
        QRect(QPoint(0, 0), bild.size() / skala));
    QHash<QRgb, int> haeufigkeit;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++haeufigkeit[bild.pixel(QPoint(x, y) * skala)];
    QRgb grund = 0;
    int meiste = 0;
    for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it)
        if (it.value() > meiste) {
            meiste = it.value();
            grund = it.key();
        }
    double best = 1;
    for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it)
        best = qMax(best, kontrast(grund, it.key()));
    return best;
}
}

class TstFensteransicht : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> m_fx;

    QAction* befehl(const char* name) { return FMain->findChild<QAction*>(QLatin1String(name)); }

    // Opens the window as the user does and runs the check while it is
    // open (a modal window from within its own loop); closes it again.
    void imFenster(const QString& fenster, const std::function<void(QWidget*)>& pruefung)
    {
        const auto modal = [&](const std::function<void()>& starten) {
            beimNaechstenModalenFenster([&](QWidget* w) {
                pruefung(w);
                w->close();
            });
            starten();
        };
        const auto angedockt = [&](const char* aktion, const QString& objekt) {
            befehl(aktion)->trigger();
            // The user groups' window is made afresh by each run.
            QWidget* w = objekt == QLatin1String("FBenutzergruppen") ? FBenutzergruppen.data()
                                                                      : FMain->findChild<QWidget*>(objekt);
            QVERIFY2(w && w->isVisible(), qPrintable(objekt));
            pruefung(w);
            w->close();
            FMain->Menu_freigeben();
        };
        if (fenster == QLatin1String("FMain"))
            pruefung(FMain.data());
        else if (fenster == QLatin1String("FLogin")) {
            FLogin->show();
            pruefung(FLogin.data());
            FLogin->hide();
        } else if (fenster == QLatin1String("FBenutzerrechte"))
            angedockt("actBenutzerrechte_mutieren", fenster);
        else if (fenster == QLatin1String("FGruppenrechte"))
            angedockt("actGruppenrechte_mutieren", fenster);
        else if (fenster == QLatin1String("FBenutzergruppen"))
            angedockt("actBenutzergruppen_mutieren", fenster);
        else if (fenster == QLatin1String("FMitarbeiterverwaltung")) {
            TFMain::Mitarbeiter_suchen_Start = [] {
                FMain->setUebergabeparameter1(QString());
                FMain->setUebergabeparameter2(QStringLiteral("3"));
            };
            angedockt("actMitarbeiter_suchen", fenster);
        } else if (fenster == QLatin1String("FMitarbeiter_suchen")) {
            // The search lists every employee once something is typed.
            beimNaechstenModalenFenster([&](QWidget* w) {
                QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("edNachname")), QStringLiteral("%%"));
                pruefung(w);
                w->close();
            });
            FMitarbeiter_suchen->Start();
        }
        else if (fenster == QLatin1String("FPLZ_Ort_Auswaehlen"))
            modal([] { FPLZ_Ort_Auswaehlen->Start(QStringLiteral("1")); });
        else if (fenster == QLatin1String("FVorgaben"))
            modal([&] { befehl("actAbteilung")->trigger(); });
        else if (fenster == QLatin1String("FPW_Wechsel"))
            modal([&] { befehl("actPW_wechseln")->trigger(); });
        else if (fenster == QLatin1String("FDebitorverwaltung")) {
            FDebitorverwaltung->Start(QString(), QStringLiteral("1"));
            pruefung(FDebitorverwaltung.data());
            FDebitorverwaltung->close();
        } else
            QFAIL(qPrintable(fenster));
    }

    // Runs the check in the window of the current data row; every line it
    // adds to the list is a fault.
    void fehlerImFenster(const std::function<void(QWidget*, QStringList&)>& pruefung)
    {
        QFETCH(QString, fenster);
        QStringList fehler;
        imFenster(fenster, [&](QWidget* f) { pruefung(f, fehler); });
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    static void fensterZeilen()
    {
        QTest::addColumn<QString>("fenster");
        for (const char* f : {"FMain", "FLogin", "FBenutzerrechte", "FGruppenrechte", "FBenutzergruppen",
                              "FMitarbeiter_suchen", "FMitarbeiterverwaltung", "FDebitorverwaltung",
                              "FPLZ_Ort_Auswaehlen", "FVorgaben", "FPW_Wechsel"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

private slots:
    void initTestCase()
    {
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("fensteransicht"));
        TestDatenbank::ladeSqlDatei(QStringLiteral(HALVARO_SOURCE_DIR "/db/demo.sql"));
        // The demo's administrator holds every right.
        Programmfixture::angemeldet(QStringLiteral("1"));
        TFMain::Anmeldung = [] { return true; };
        FMain->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(FMain.data()));
    }

    void cleanupTestCase() { m_fx.reset(); }

    void init() { m_fx->meldungen().leeren(); }

    void cleanup()
    {
        Modalhelfer_aufraeumen();
        PRUEFE_MELDUNGEN(m_fx->meldungen());
    }

    void beschriftungen_data() { fensterZeilen(); }

    // Each caption fits its label or button, and the part of a label that
    // its caption covers runs into no other control beside it.
    void beschriftungen()
    {
        fehlerImFenster([&](QWidget* f, QStringList& fehler) {
            QTest::qWait(20);
            for (QWidget* w : f->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(f) || w->window() != f->window() || kKnappeKnoepfe.contains(w->objectName()))
                    continue;
                const auto [bedarf, platz] = bedarfUndPlatz(w);
                if (bedarf > platz)
                    fehler << QStringLiteral("%1 \"%2\": %3 in %4").arg(name(w), w->property("text").toString()).arg(bedarf).arg(platz);
                auto* l = qobject_cast<QLabel*>(w);
                if (!l || bedarf == 0)
                    continue;
                QRect text = l->geometry();
                text.setWidth(qMin(bedarf, text.width()));
                for (QObject* o : l->parentWidget()->children()) {
                    auto* n = qobject_cast<QWidget*>(o);
                    if (!n || n == l || n->isWindow() || !n->isVisibleTo(f) || n->geometry().contains(l->geometry()))
                        continue;
                    if (n->geometry().intersects(text))
                        fehler << QStringLiteral("%1 \"%2\" läuft in %3").arg(name(l), l->text(), n->objectName());
                }
            }
        });
    }

    void markierungen_data() { fensterZeilen(); }

    // The highlighted entry of each list, grid and drop-down reads with a
    // contrast of at least 4.5 : 1 between text and background.
    void markierungen()
    {
        fehlerImFenster([&](QWidget* f, QStringList& fehler) {
            QTest::qWait(20);
            for (auto* cb : f->findChildren<QComboBox*>()) {
                if (!cb->isVisibleTo(f) || cb->count() == 0)
                    continue;
                cb->showPopup();
                const double k = markierterKontrast(cb->view());
                cb->hidePopup();
                if (k >= 0 && k < 4.5)
                    fehler << QStringLiteral("%1: %2 : 1").arg(name(cb)).arg(k, 0, 'f', 2);
            }
            for (auto* v : f->findChildren<QAbstractItemView*>()) {
                if (!v->isVisibleTo(f) || qobject_cast<QHeaderView*>(v) || !v->model()
                    || v->model()->rowCount() == 0)
                    continue;
                const double k = markierterKontrast(v);
                if (k >= 0 && k < 4.5)
                    fehler << QStringLiteral("%1: %2 : 1").arg(name(v)).arg(k, 0, 'f', 2);
            }
        });
    }

    void eingebauteFelder_data() { fensterZeilen(); }

    // The edit inside a drop-down, date or number field writes in that
    // field's font: under a form's style sheet it inherits nothing by itself.
    void eingebauteFelder()
    {
        fehlerImFenster([&](QWidget* f, QStringList& fehler) {
            for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
                QWidget* feld = e->parentWidget();
                if (!qobject_cast<QComboBox*>(feld) && !qobject_cast<QAbstractSpinBox*>(feld))
                    continue;
                const QFont soll = feld->font();
                const QFont ist = e->font();
                if (ist.family() != soll.family() || ist.pixelSize() != soll.pixelSize() || ist.bold() != soll.bold())
                    fehler << QStringLiteral("%1: %2 %3 statt %4 %5")
                                  .arg(name(feld), ist.family())
                                  .arg(ist.pixelSize())
                                  .arg(soll.family())
                                  .arg(soll.pixelSize());
            }
        });
    }

    void fetteBeschriftungen_data() { fensterZeilen(); }

    // A caption the layout sets in bold is drawn visibly heavier than in the
    // regular weight of its font: a bold face that is bold in name only would
    // make it look like any other caption.
    void fetteBeschriftungen()
    {
        fehlerImFenster([&](QWidget* f, QStringList& fehler) {
            for (QWidget* w : f->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(f) || !w->font().bold())
                    continue;
                QString text;
                if (auto* l = qobject_cast<QLabel*>(w))
                    text = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(w))
                    text = b->text().remove(QLatin1Char('&'));
                else if (auto* g = qobject_cast<QGroupBox*>(w))
                    text = g->title();
                if (text.trimmed().isEmpty())
                    continue;
                QFont normal = w->font();
                normal.setBold(false);
                const double verhaeltnis = tinte(w->font(), text) / tinte(normal, text);
                if (verhaeltnis < 1.2)
                    fehler << QStringLiteral("%1 \"%2\" (%3): %4").arg(name(w), text, QFontInfo(w->font()).family())
                                  .arg(verhaeltnis, 0, 'f', 2);
            }
        });
    }

    void spaltenbreiten_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Benutzerliste") << QStringLiteral("FBenutzerrechte");
        QTest::newRow("Mitarbeitersuche") << QStringLiteral("FMitarbeiter_suchen");
    }

    // The grid's columns are sized to fit: together as wide as the grid
    // shows, none narrower than 100 pixels.
    void spaltenbreiten()
    {
        QFETCH(QString, fenster);
        QString breiten;
        int summe = 0, platz = -1, schmalste = 0;
        imFenster(fenster, [&](QWidget* f) {
            auto* g = f->findChild<DatenGitter*>(QStringLiteral("JvDBGrid1"));
            QVERIFY(g);
            QTRY_VERIFY(g->isVisible());
            platz = g->viewport()->width();
            schmalste = platz;
            for (int i = 0; i < g->horizontalHeader()->count(); ++i) {
                const int b = g->columnWidth(i);
                breiten += QString::number(b) + QLatin1Char(' ');
                summe += b;
                schmalste = qMin(schmalste, b);
            }
        });
        // Where the columns at their least do not fit, the grid scrolls sideways.
        const bool passend = summe == platz || summe == 100 * (breiten.count(QLatin1Char(' ')));
        QVERIFY2(passend && schmalste >= 100, qPrintable(breiten + QStringLiteral("in %1").arg(platz)));
    }
};

QTEST_MAIN(TstFensteransicht)
#include "tst_fensteransicht.moc"
