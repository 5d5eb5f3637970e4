// The modal helper on failing tests: a test program whose functions fail on
// purpose (modalhelfer_faelle) is run, and what it reports for each function
// is read. A failing case fails its own function only, the functions after
// it run and pass, and the program ends normally.
#include <QtTest>

#include <QProcess>

class TstModalhelfer : public QObject {
    Q_OBJECT

    QString m_ausgabe;
    int m_exitCode = -1;
    bool m_normalBeendet = false;

    // Every result line of one function ("PASS" or the texts of its "FAIL!" lines).
    QStringList ergebnisse(const QString& funktion) const
    {
        QStringList l;
        const QString kopf = QStringLiteral(": TstModalhelferFaelle::") + funktion + QStringLiteral("()");
        for (const QString& zeile : m_ausgabe.split(QLatin1Char('\n'))) {
            const int stelle = zeile.indexOf(kopf);
            if (stelle < 0)
                continue;
            if (zeile.startsWith(QLatin1String("PASS")))
                l << QStringLiteral("PASS");
            else if (zeile.startsWith(QLatin1String("FAIL!")))
                l << zeile.mid(stelle + kopf.size()).trimmed();
        }
        return l;
    }

private slots:
    void initTestCase()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(MODALHELFER_FAELLE), QStringList());
        QVERIFY(p.waitForStarted());
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("Die Fälle enden nicht");
        }
        m_ausgabe = QString::fromUtf8(p.readAll());
        m_normalBeendet = p.exitStatus() == QProcess::NormalExit;
        m_exitCode = p.exitCode();
    }

    void endetOhneAbsturz()
    {
        QVERIFY2(m_normalBeendet, qPrintable(m_ausgabe));
        // QtTest's exit code: the number of failed functions.
        QCOMPARE(m_exitCode, 5);
    }

    void jedeFunktion_data()
    {
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<QString>("ergebnis"); // "PASS", or the beginning of the first failure's text

        QTest::newRow("Fenster kommt nicht") << "fensterKommtNicht"
            << "Ein erwartetes modales Fenster ist nicht erschienen (aktiv: keines)";
        QTest::newRow("Wartezeit vorbei") << "fensterKommtZuSpaet" << "Kein modales Fenster erschienen (aktiv: keines)";
        QTest::newRow("Prüfung scheitert vor dem Fenster") << "scheitertVorDemFenster" << "'false' returned FALSE.";
        QTest::newRow("falsches Fenster") << "falschesFenster" << "Modales Fenster QDialog \"anderes\" statt Erwartet";
        QTest::newRow("falsches Fenster schliesst nicht") << "falschesFensterSchliesstNicht"
            << "Modales Fenster Stur \"stur\" statt Erwartet";
        QTest::newRow("der nächste Test") << "naechsterTestLaeuft" << "PASS";
        QTest::newRow("ohne Aufräumen") << "nichtAufgeraeumt" << "PASS";
        QTest::newRow("danach") << "danachKeinFremderHelfer" << "PASS";
    }

    void jedeFunktion()
    {
        QFETCH(QString, funktion);
        QFETCH(QString, ergebnis);
        const QStringList l = ergebnisse(funktion);
        QVERIFY2(!l.isEmpty(), qPrintable(QStringLiteral("%1 lief nicht:\n%2").arg(funktion, m_ausgabe)));
        QVERIFY2(l.first().startsWith(ergebnis), qPrintable(l.join(QLatin1Char('\n'))));
        if (ergebnis == QLatin1String("PASS"))
            QCOMPARE(l, QStringList{ergebnis});
    }

    // The helper left waiting is dropped with a note, not run.
    void liegengebliebenerHelferVerworfen()
    {
        QVERIFY2(m_ausgabe.contains(QStringLiteral("Modalhelfer aus nichtAufgeraeumt/ verworfen")), qPrintable(m_ausgabe));
    }
};

QTEST_MAIN(TstModalhelfer)
#include "tst_modalhelfer.moc"
