#pragma once
#include <QComboBox>
#include <QPointer>
#include <QString>

class DbAbfrage;

// A drop-down whose items are the values of one field of a query, in the
// query's order. It fills itself anew whenever the query reports new rows
// (held back while the query's controls are disabled); after that the item of
// the query's current row is selected, or none when the query is empty or
// closed. Typing is allowed when the box is editable (setEditable), otherwise
// it is a pure list.
class SuchKombobox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString listFeld READ listFeld WRITE setListFeld)
public:
    explicit SuchKombobox(QWidget* parent = nullptr);
    ~SuchKombobox() override;

    void setAbfrage(DbAbfrage* abfrage);
    DbAbfrage* abfrage() const { return m_abfrage; }
    void setListFeld(const QString& feld);
    QString listFeld() const { return m_feld; }

    // The selected item, -1 for none. In an editable box a typed text that
    // differs from the selected item's text counts as no selection.
    int ItemIndex() const;
    void setItemIndex(int index);

    // The text shown. Setting it selects the first item with exactly that
    // text; in a list box a text no item has selects nothing.
    QString Text() const;
    void setText(const QString& text);

    // Reads the items from the query again.
    void neuFuellen();

signals:
    // The focus went to another widget of the same window. Opening the
    // drop-down, a message box or another window does not count as leaving.
    void verlassen();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    QPointer<DbAbfrage> m_abfrage;
    QString m_feld;
};
