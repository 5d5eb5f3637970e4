/*
 * A modal postcode picker. Start puts the given text in the search box, sets the grid's sort
 * marker to ascending, searches at three or more characters and runs the dialog. PLZ_suchen
 * rebuilds quPLZ's SQL from the grid's sorted field and direction, using the search text as a
 * prefix filter. Key releases in the search box and clicks on column titles call it again.
 * btnWeiterClick reads PLZ_ID from quPLZ's current row, hands it to FMain and accepts. Every
 * handler runs through Fehleranzeige's wrappers.
 */
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "ui_TFPLZ_Ort_Auswaehlen.h"

#include "platform/DbAbfrage.h"
#include "core/Designgroesse.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "core/TFMainSchnittstelle.h"
#include "platform/Textwerkzeuge.h"

#include <QKeyEvent>

// QPointer becomes null once the dialog is destroyed, so callers can test it before use.
QPointer<TFPLZ_Ort_Auswaehlen> FPLZ_Ort_Auswaehlen;

TFPLZ_Ort_Auswaehlen::TFPLZ_Ort_Auswaehlen(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFPLZ_Ort_Auswaehlen>())
{
    ui->setupUi(this);

    // Creating the dialog touches no database: the program's connection is
    // taken when a search runs.
    quPLZ = neueAbfrage(this, QStringLiteral("quPLZ"));

    // The first text of each entry is the field that PLZ_suchen compares with SortedField. A field
    // added here also needs a branch there; otherwise sorting by it raises inside the search and
    // the list stays empty.
    ui->DBGrid1->setSpalten({
        {QStringLiteral("PLZ"), QStringLiteral("PLZ"), 57},
        {QStringLiteral("ORT"), QStringLiteral("Ort"), 170},
        {QStringLiteral("BUNDESLAND"), QStringLiteral("BUNDESLAND"), 87},
        {QStringLiteral("LAND"), QStringLiteral("LAND"), 152},
    });
    ui->DBGrid1->setSpaltenAutomatisch(100);
    ui->DBGrid1->setAbfrage(quPLZ);

    // The filter receives the search box's key releases, which drive the live search through
    // edSucheKeyUp.
    ui->edSuche->installEventFilter(this);
    // The clicked column's number goes unused: PLZ_suchen reads the sort field and direction from
    // the grid itself.
    connect(ui->DBGrid1, &DatenGitter::titelGeklickt, this,
            [this](int spalte) { Fehleranzeige::fehlerAbfangen([&] { DBGrid1TitleClick(spalte); }); });
    connect(ui->btnWeiter, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { btnWeiterClick(); }));
    connect(ui->btnAbbruch, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { btnAbbruchClick(); }));

    FormCreate();
    // A dialog border, its size fixed once the design size is applied. The
    // dialog has no cancel button: Escape closes nothing.
    Fenstergeruest::Dialograhmen(this, Fenstergeruest::Escape::schliesstNichts);
}

TFPLZ_Ort_Auswaehlen::~TFPLZ_Ort_Auswaehlen() = default;

void TFPLZ_Ort_Auswaehlen::FormCreate() { Designgroesse_anwenden(this); }

void TFPLZ_Ort_Auswaehlen::FormShow() { ui->edSuche->setFocus(); }

// Only the marker is reset on each opening; the sorted field stays what the grid held. With a text
// shorter than three characters, the dialog opens on whatever quPLZ still holds from the last
// opening.
void TFPLZ_Ort_Auswaehlen::Start(const QString& PLZ)
{
    ui->edSuche->setText(PLZ);
    ui->DBGrid1->setSortMarker(DatenGitter::SortMarke::Up);
    if (PLZ.length() >= 3)
        PLZ_suchen();
    // exec blocks until accept or reject closes the dialog.
    exec();
}

void TFPLZ_Ort_Auswaehlen::PLZ_suchen()
{
    // Both guards are declared before the try, so they also cover the close in the catch.
    Sanduhr sanduhr;
    AnzeigeSperre sperre(*quPLZ);
    try {
        DatenGitter* gitter = ui->DBGrid1;
        const QString S = gitter->SortedField();
        // Exactly the title whose field equals the sorted field is bold; all others are reset to
        // normal.
        for (int i = 0; i < gitter->spaltenAnzahl(); ++i)
            gitter->setTitelFett(i, gitter->spaltenFeld(i) == S);

        // The sorted field only picks one of these fixed column lists; no
        // text of the grid reaches the SQL.
        QString spalte;
        // The keys after the first break ties: sorted by ORT, the rows of one place come in
        // postcode order.
        QStringList schluessel;
        if (S == QLatin1String("PLZ")) {
            spalte = QStringLiteral("PLZ.PLZ");
            schluessel = QStringList{QStringLiteral("PLZ.PLZ"), QStringLiteral("PLZ.ORT")};
        } else if (S == QLatin1String("ORT")) {
            spalte = QStringLiteral("PLZ.ORT");
            schluessel = QStringList{QStringLiteral("PLZ.ORT"), QStringLiteral("PLZ.PLZ")};
        } else if (S == QLatin1String("BUNDESLAND")) {
            spalte = QStringLiteral("PLZ.BUNDESLAND");
            schluessel = QStringList{QStringLiteral("PLZ.BUNDESLAND"), QStringLiteral("PLZ.PLZ"),
                                     QStringLiteral("PLZ.ORT")};
        } else if (S == QLatin1String("LAND")) {
            spalte = QStringLiteral("LAENDER.LAND");
            schluessel = QStringList{QStringLiteral("LAENDER.LAND"), QStringLiteral("PLZ.PLZ")};
        } else {
            throw Fehler(QStringLiteral("Nach '%1' kann nicht gesucht werden").arg(S));
        }
        // Every key gets the same direction. Sorted by ORT descending, join gives "PLZ.ORT DESC,
        // PLZ.PLZ" and the appended direction completes it to "PLZ.ORT DESC, PLZ.PLZ DESC".
        const QString richtung = gitter->SortMarker() == DatenGitter::SortMarke::Down ? QStringLiteral(" DESC")
                                                                                      : QStringLiteral(" ASC");

        quPLZ->setSQL(QStringLiteral("SELECT * FROM PLZ INNER JOIN LAENDER ON PLZ.LAENDER_ID = LAENDER.LAND_ID"
                                     " WHERE %1 LIKE :Suchtext ORDER BY %2")
                          .arg(spalte, schluessel.join(richtung + QStringLiteral(", ")) + richtung));
        // The typed text goes through likeMuster and then gets a trailing '%', so "80" lists every
        // row whose column starts with 80.
        quPLZ->setText(QStringLiteral("Suchtext"), likeMuster(ui->edSuche->text()) + QLatin1Char('%'));
        quPLZ->open();
    } catch (...) {
        // A failed search just lists nothing.
        quPLZ->close();
    }
}

// Each release with two or more characters searches again; a shorter text gives quPLZ empty SQL
// instead of searching.
void TFPLZ_Ort_Auswaehlen::edSucheKeyUp()
{
    if (ui->edSuche->text().length() >= 2)
        PLZ_suchen();
    else
        quPLZ->setSQL(QString());
}

void TFPLZ_Ort_Auswaehlen::DBGrid1TitleClick(int Column)
{
    Q_UNUSED(Column);
    const QString text = ui->edSuche->text();
    // The literal text "%%" also passes, although it has only two characters.
    if (text.length() >= 3 || text == QLatin1String("%%"))
        PLZ_suchen();
    ui->edSuche->setFocus();
}

void TFPLZ_Ort_Auswaehlen::btnWeiterClick()
{
    // Without an open result this raises, and the dialog stays open.
    const QString id = quPLZ->feldText(QStringLiteral("PLZ_ID"));
    // Without FMain the dialog still accepts, but hands nothing over, so the opener reads an empty
    // value.
    if (FMain)
        FMain->setUebergabeparameter1(id);
    accept();
}

void TFPLZ_Ort_Auswaehlen::btnAbbruchClick() { reject(); }

bool TFPLZ_Ort_Auswaehlen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Auto-repeated releases are skipped, so a held key searches once, when it is finally let go.
    if (objekt == ui->edSuche && ereignis->type() == QEvent::KeyRelease
        && !static_cast<QKeyEvent*>(ereignis)->isAutoRepeat())
        Fehleranzeige::fehlerAbfangen([this] { edSucheKeyUp(); });
    // The base class decides the return, so the key release still reaches the search box.
    return QDialog::eventFilter(objekt, ereignis);
}

void TFPLZ_Ort_Auswaehlen::showEvent(QShowEvent* ereignis)
{
    // The base class runs first so the dialog is shown when FormShow moves the focus to the search
    // box.
    QDialog::showEvent(ereignis);
    FormShow();
}
