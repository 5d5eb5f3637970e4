#include "contact_windows/Kontaktfelder.h"

#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "contacts/TKontakt.h"
#include "core/TFMainSchnittstelle.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Meldungen.h"
#include "platform/SuchKombobox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextDocument>
#include <QTextEdit>

namespace {

const QString kKeinOrt = QStringLiteral("Es wurde kein Ort ausgewählt!");

}

Kontaktfelder::Kontaktfelder(QWidget* fenster, const Teile& teile) : QObject(fenster), m_t(teile)
{
    m_t.edPLZ->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_t.edPLZ));
    m_t.jvDBSearchCB_Anrede->setAbfrage(m_t.quAnrede);
    m_t.jvDBSearchCB_Titel->setAbfrage(m_t.quTitel);

    connect(m_t.JvXPButton_PLZ, &QAbstractButton::clicked, this,
            Fehleranzeige::abgefangen([this] { JvXPButton_PLZClick(); }));
    connect(m_t.jvDBSearchCB_Anrede, &SuchKombobox::verlassen, this,
            Fehleranzeige::abgefangen([this] { jvDBSearchCB_AnredeExit(); }));
    connect(m_t.jvDBSearchCB_Titel, &SuchKombobox::verlassen, this,
            Fehleranzeige::abgefangen([this] { jvDBSearchCB_TitelExit(); }));
    // Only what the user picks or types replaces a loaded key: a key whose
    // entry the list does not show (deleted) is kept until then.
    connect(m_t.jvDBSearchCB_Anrede, &QComboBox::activated, this, [this] { m_anredeGeaendert = true; });
    connect(m_t.jvDBSearchCB_Anrede->lineEdit(), &QLineEdit::textEdited, this, [this] { m_anredeGeaendert = true; });
    connect(m_t.jvDBSearchCB_Titel, &QComboBox::activated, this, [this] { m_titelGeaendert = true; });
    connect(m_t.jvDBSearchCB_Titel->lineEdit(), &QLineEdit::textEdited, this, [this] { m_titelGeaendert = true; });
    m_t.edPLZ->installEventFilter(this);
    if (QWidget* anmerkungen = AnmerkungenFeld())
        anmerkungen->installEventFilter(this);
}

bool Kontaktfelder::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == AnmerkungenFeld() && ereignis->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::InsertLineSeparator)) {
        // Shift+Return would break the line with a line separator, which no
        // other program reading the remarks takes for a line break: every
        // break the user types is a paragraph, stored as CR LF.
        const auto absatz = [](auto* feld) {
            if (!feld || feld->isReadOnly())
                return false;
            QTextCursor c = feld->textCursor();
            c.insertBlock();
            feld->setTextCursor(c);
            return true;
        };
        if (absatz(m_t.reAnmerkungen) || absatz(m_t.memoAnmerkungen))
            return true;
    }
    if (objekt == m_t.edPLZ) {
        if (ereignis->type() == QEvent::FocusIn) {
            // Coming back from another window is not entering the field: a
            // postcode typed before would count as the one found on entry,
            // and leaving the field would not look it up.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            const bool zurueck = m_plzAnderesFenster
                && (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason);
            m_plzAnderesFenster = false;
            if (!zurueck)
                Fehleranzeige::fehlerAbfangen([this] { edPLZEnter(); });
        } else if (ereignis->type() == QEvent::FocusOut) {
            // Only a move to another control of the same window leaves the
            // field; a message box, the picker or another window does not.
            QWidget* neu = QApplication::focusWidget();
            if (neu && neu != m_t.edPLZ && neu->window() == m_t.edPLZ->window())
                Fehleranzeige::fehlerAbfangen([this] { edPLZExit(); });
            else
                m_plzAnderesFenster = true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

// ---------------------------------------------------------------------------
// Lists and the record
// ---------------------------------------------------------------------------

void Kontaktfelder::Vorgaben_laden()
{
    m_anredeGeaendert = false;
    m_titelGeaendert = false;
    // A run starts afresh: the postcode entered, and how the field was left,
    // in the run before must not decide whether this run's typing is looked
    // up (a window closed with the cursor in the field counts as left to
    // another window).
    sAktuelle_PLZ.clear();
    m_plzAnderesFenster = false;

    m_t.quAnrede->setSQL(
        QStringLiteral("Select * From VORGABEN_ANREDE Where INAKTIV <> \"J\" Order by POSITION ASC"));
    m_t.quAnrede->open();
    m_t.quAnrede->first();
    sAnrede_ID = m_t.quAnrede->feldText(QStringLiteral("ANREDE_ID"));

    m_t.quTitel->setSQL(QStringLiteral("Select * From VORGABEN_TITEL Where INAKTIV <> \"J\" Order by POSITION ASC"));
    m_t.quTitel->open();
    m_t.quTitel->first();
    sTitel_ID = m_t.quTitel->feldText(QStringLiteral("TITEL_ID"));
}

bool Kontaktfelder::Eintrag_waehlen(DbAbfrage* abfrage, const QString& Schluesselfeld, const QString& Schluessel,
                                    SuchKombobox* liste)
{
    int position = -1;
    int i = 0;
    abfrage->first();
    while (!abfrage->eof()) {
        if (abfrage->feldText(Schluesselfeld) == Schluessel) {
            position = i;
            break;
        }
        abfrage->next();
        ++i;
    }
    liste->setItemIndex(position);
    return position >= 0;
}

void Kontaktfelder::anzeigen(const TKontakt& k)
{
    sAnrede_ID = k.Anrede_ID;
    sTitel_ID = k.Titel_ID;
    m_t.edLand->setText(k.Land);
    sPLZ_ID = k.PLZ_ID;
    m_t.edPLZ->setText(k.PLZ);
    // What the field shows now is what a focus that stays in it entered.
    sAktuelle_PLZ = k.PLZ;
    m_t.edOrt->setText(k.Ort);
    Anmerkungen_anzeigen(k.Anmerkungen);
}

void Kontaktfelder::Anrede_und_Titel_waehlen(bool Melden)
{
    if (!Eintrag_waehlen(m_t.quAnrede, QStringLiteral("ANREDE_ID"), sAnrede_ID, m_t.jvDBSearchCB_Anrede) && Melden)
        Meldungen::MessageDlg(QStringLiteral("Die zugehörige Anrede wurde gelöscht!\r\n"
                                             "Die Anrede muss daher neu zugeordnet werden!"),
                              Meldungen::Typ::Information, Meldungen::Ok);
    if (!Eintrag_waehlen(m_t.quTitel, QStringLiteral("TITEL_ID"), sTitel_ID, m_t.jvDBSearchCB_Titel) && Melden)
        Meldungen::MessageDlg(m_t.TitelGeloescht, Meldungen::Typ::Information, Meldungen::Ok);
}

void Kontaktfelder::leeren()
{
    m_t.edLand->clear();
    m_t.edPLZ->clear();
    m_t.edOrt->clear();
    Anmerkungen_anzeigen(QString());
    sPLZ_ID.clear();
    sAktuelle_PLZ.clear();
}

bool Kontaktfelder::Mussfelder_gefuellt(std::initializer_list<const QLineEdit*> felder) const
{
    for (const QLineEdit* e : felder)
        if (e->text().isEmpty())
            return false;
    // A key whose row names no place (or no row at all, as a dangling key
    // loaded with the contact) is no address.
    return !sPLZ_ID.isEmpty() && !m_t.edOrt->text().isEmpty();
}

void Kontaktfelder::Mussfelder_warnen()
{
    Meldungen::MessageDlg(QStringLiteral("Bitte füllen Sie die blauen \"Muss\"-Felder aus!"), Meldungen::Typ::Warnung,
                          Meldungen::Ok);
}

void Kontaktfelder::uebernehmen(TKontakt& k) const
{
    k.Anrede_ID = sAnrede_ID;
    k.Titel_ID = sTitel_ID;
    k.Land = m_t.edLand->text();
    k.PLZ = m_t.edPLZ->text();
    k.PLZ_ID = sPLZ_ID;
    k.Ort = m_t.edOrt->text();
    if (m_t.reAnmerkungen || m_t.memoAnmerkungen)
        k.Anmerkungen = Anmerkungen();
}

// ---------------------------------------------------------------------------
// Remarks
// ---------------------------------------------------------------------------

QWidget* Kontaktfelder::AnmerkungenFeld() const
{
    if (m_t.reAnmerkungen)
        return m_t.reAnmerkungen;
    return m_t.memoAnmerkungen;
}

// The stored remarks come from programs that break lines with CR LF and may
// hold no-break spaces and line separators; the text field's plain text
// would turn all three into something else. What the field holds is read
// raw instead: its paragraph breaks are the only characters it made itself.
QString Kontaktfelder::AnmerkungenRoh() const
{
    const QTextDocument* d = m_t.reAnmerkungen ? m_t.reAnmerkungen->document()
                             : m_t.memoAnmerkungen ? m_t.memoAnmerkungen->document()
                                                   : nullptr;
    return d ? d->toRawText() : QString();
}

void Kontaktfelder::Anmerkungen_anzeigen(const QString& text)
{
    if (m_t.reAnmerkungen)
        m_t.reAnmerkungen->setPlainText(text);
    else if (m_t.memoAnmerkungen)
        m_t.memoAnmerkungen->setPlainText(text);
    m_anmerkungenGeladen = text;
    m_anmerkungenAngezeigt = AnmerkungenRoh();
}

QString Kontaktfelder::Anmerkungen() const
{
    const QString roh = AnmerkungenRoh();
    if (roh == m_anmerkungenAngezeigt)
        return m_anmerkungenGeladen;
    QString text = roh;
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

// ---------------------------------------------------------------------------
// Salutation and title
// ---------------------------------------------------------------------------

void Kontaktfelder::jvDBSearchCB_AnredeExit()
{
    if (m_t.NachschlagenNurNachEingabe && !m_anredeGeaendert)
        return;
    DbAbfrage* q = m_t.quSuchen;
    q->setSQL(QStringLiteral("Select * From VORGABEN_ANREDE Where ANREDE = :Anrede And INAKTIV <> \"J\""));
    q->setText(QStringLiteral("Anrede"), m_t.jvDBSearchCB_Anrede->Text());
    q->open();
    sAnrede_ID = q->feldText(QStringLiteral("ANREDE_ID"));
    if (sAnrede_ID.isEmpty()) {
        Meldungen::ShowMessage(QStringLiteral("Der eingegebene Begriff existiert nicht."));
        m_t.jvDBSearchCB_Anrede->setFocus();
    }
}

void Kontaktfelder::jvDBSearchCB_TitelExit()
{
    if (m_t.NachschlagenNurNachEingabe && !m_titelGeaendert)
        return;
    DbAbfrage* q = m_t.quSuchen;
    q->setSQL(QStringLiteral("Select * From VORGABEN_TITEL Where TITEL = :Titel And INAKTIV <> \"J\""));
    q->setText(QStringLiteral("Titel"), m_t.jvDBSearchCB_Titel->Text());
    q->open();
    sTitel_ID = q->feldText(QStringLiteral("TITEL_ID"));
}

// ---------------------------------------------------------------------------
// Postcode
// ---------------------------------------------------------------------------

void Kontaktfelder::edPLZEnter() { sAktuelle_PLZ = m_t.edPLZ->text(); }

void Kontaktfelder::edPLZExit()
{
    const QString plz = m_t.edPLZ->text();
    if (!plz.isEmpty() && plz != sAktuelle_PLZ) {
        DbAbfrage* q = m_t.quPLZ;
        q->setSQL(QStringLiteral("Select * From LAENDER Inner Join PLZ On PLZ.LAENDER_ID = LAENDER.LAND_ID "
                                 "Where PLZ.PLZ = :PLZ Order by PLZ.PLZ"));
        bool zahl = false;
        const qlonglong wert = m_t.PLZAlsZahl ? plz.toLongLong(&zahl) : 0;
        if (zahl)
            q->setWert(QStringLiteral("PLZ"), wert);
        else
            q->setText(QStringLiteral("PLZ"), plz);
        q->open();
        if (q->recordCount() == 1) {
            m_t.edOrt->setText(q->feldText(QStringLiteral("ORT")));
            m_t.edLand->setText(q->feldText(QStringLiteral("LAND")));
            sPLZ_ID = q->feldText(QStringLiteral("PLZ_ID"));
        } else {
            m_t.edOrt->clear();
            m_t.edLand->clear();
            // The typed postcode no longer names the place of the old key.
            sPLZ_ID.clear();
            Picker_zeigen(plz);
            if (!PLZ_aus_Auswahl()) {
                Meldungen::ShowMessage(kKeinOrt);
                m_t.edPLZ->setFocus();
            }
        }
    }
    if (m_t.edPLZ->text().isEmpty()) {
        m_t.edOrt->clear();
        m_t.edLand->clear();
        sPLZ_ID.clear();
    }
}

void Kontaktfelder::Picker_zeigen(const QString& PLZ)
{
    if (FMain)
        FMain->Uebergabeparameter_loeschen();
    if (FPLZ_Ort_Auswaehlen)
        FPLZ_Ort_Auswaehlen->Start(PLZ);
}

bool Kontaktfelder::PLZ_aus_Auswahl()
{
    // The picker hands the chosen row's key back in hand-over value 1; empty
    // means it was cancelled. Anything but a whole number names no row: the
    // server would read "12abc" as 12.
    const QString id = FMain ? FMain->Uebergabeparameter1() : QString();
    bool zahl = false;
    const qlonglong schluessel = id.toLongLong(&zahl);
    if (!zahl)
        return false;
    DbAbfrage* q = m_t.quPLZ;
    try {
        q->setSQL(QStringLiteral("Select * From LAENDER Inner Join PLZ ON PLZ.PLZ_ID =   :PLZ_ID "
                                 "AND PLZ.LAENDER_ID = LAENDER.LAND_ID ORDER BY PLZ"));
        q->setWert(QStringLiteral("PLZ_ID"), schluessel);
        q->open();
    } catch (const Fehler&) {
        return false;
    }
    if (q->recordCount() == 0)
        return false;
    q->first();
    m_t.edPLZ->setText(q->feldText(QStringLiteral("PLZ")));
    m_t.edOrt->setText(q->feldText(QStringLiteral("ORT")));
    m_t.edLand->setText(q->feldText(QStringLiteral("LAND")));
    sPLZ_ID = q->feldText(QStringLiteral("PLZ_ID"));
    return true;
}

void Kontaktfelder::JvXPButton_PLZClick()
{
    Picker_zeigen(m_t.edPLZ->text());
    if (PLZ_aus_Auswahl())
        // Already resolved: leaving the field must not look it up again.
        sAktuelle_PLZ = m_t.edPLZ->text();
    else
        Meldungen::ShowMessage(m_t.edOrt->text().isEmpty() ? kKeinOrt
                                                           : QStringLiteral("Es wurde kein neuer Ort ausgewählt!"));
    if (m_t.FokusNachPLZKnopf)
        m_t.FokusNachPLZKnopf->setFocus();
}
