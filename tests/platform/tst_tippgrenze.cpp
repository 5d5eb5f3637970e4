// The typing limiter: counts characters, never splits one, and leaves
// texts the program sets alone.
#include <QtTest>

#include <QClipboard>
#include <QLineEdit>

#include "platform/Tippgrenze.h"

class TstTippgrenze : public QObject {
    Q_OBJECT

private slots:
    // Pasting into a field of five characters: the text before (set by the
    // program), the selection the paste replaces (start and length in
    // UTF-16 units), the pasted text, and what the field then holds.
    void einfuegen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QString>("eingefuegt");
        QTest::addColumn<QString>("nachher");
        const QString e = QStringLiteral("😀");
        QTest::newRow("passt genau") << "" << 0 << 0 << "abcd" + e << "abcd" + e;
        QTest::newRow("Emoji passt nicht mehr") << "" << 0 << 0 << "abcde" + e << "abcde";
        QTest::newRow("angehängt") << "abcd" << 4 << 0 << e + e << "abcd" + e;
        QTest::newRow("zwischen zwei Emojis") << e + e + e << 2 << 0 << "xyz" << e + "xy" + e + e;
        QTest::newRow("Auswahl ersetzt") << "abcde" << 1 << 3 << e + e + e + e << "a" + e + e + e + "e";
        // A stored text longer than the limit keeps its length, no more.
        QTest::newRow("lang gespeichert") << "mueller" + e << 2 << 2 << e + e + e << "mu" + e + e + "ler" + e;
        QTest::newRow("lang gespeichert, angehängt") << "mueller" + e << 9 << 0 << "x" << "mueller" + e;
    }

    void einfuegen()
    {
        QFETCH(QString, vorher);
        QFETCH(int, von);
        QFETCH(int, laenge);
        QFETCH(QString, eingefuegt);
        QFETCH(QString, nachher);
        QLineEdit edit;
        new Tippgrenze(&edit, 5);
        edit.setText(vorher);
        QCOMPARE(edit.text(), vorher);
        edit.setSelection(von, laenge);
        QGuiApplication::clipboard()->setText(eingefuegt);
        edit.paste();
        QCOMPARE(edit.text(), nachher);
    }

    void tippen()
    {
        QLineEdit edit;
        new Tippgrenze(&edit, 5);
        edit.show();
        QTest::keyClicks(&edit, QStringLiteral("1234567"));
        QCOMPARE(edit.text(), QStringLiteral("12345"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, QStringLiteral("xy"));
        QCOMPARE(edit.text(), QStringLiteral("1234x"));
    }
};

QTEST_MAIN(TstTippgrenze)
#include "tst_tippgrenze.moc"
