/*
 * Feeds single log lines and whole pattern lists to LogChecker and compares its verdicts and error
 * texts. An empty string means that a line passes or a list is sound; otherwise the text names the
 * reason. The judge tests use a small list written here, while tourList loads the real file and
 * makes sure it parses and still turns down QML faults and unknown warnings.
 */
#include "support/logchecker.h"
#include "support/testmain.h"

// The tour's log verdict bites: only listed warnings pass, QML faults never.
class TestLogChecker : public QObject
{
    Q_OBJECT

private slots:
    void judge_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("info") << "18:00:01 Info: Loaded 2 airports with 4 runways" << "";
        QTest::newRow("debug") << "18:00:01 Debug: QList(\"Sans\")" << "";
        QTest::newRow("allowed warning") << "18:00:02 Warning: Backward routes are not handled!" << "";
        QTest::newRow("unlisted warning") << "18:00:02 Warning: Something else went wrong" << "unlisted warning";
        // The pattern is anchored at both ends, so a listed text with something before it is not
        // let through.
        QTest::newRow("listed text inside another") << "18:00:02 Warning: Not: Backward routes are not handled!"
                                                    << "unlisted warning";
        // The text is on the list, but a pattern excuses warnings and nothing more severe.
        QTest::newRow("critical") << "18:00:03 Critical: Backward routes are not handled!" << "Critical line";
        QTest::newRow("fatal") << "18:00:03 Fatal: out of memory" << "Fatal line";
        QTest::newRow("qml warning") << "18:00:04 Warning: qrc:/qml/app/DesktopWindow.qml:12:5: Unable to assign [undefined] to int"
                                     << "QML warning";
        // The listed text follows a qrc path, and the QML verdict comes first.
        QTest::newRow("qml warning even if listed")
            << "18:00:04 Warning: qrc:/qml/map/Weather.qml:3: Backward routes are not handled!" << "QML warning";
        // This line and the next carry no qrc path, so the message text alone must give them away
        // as QML faults.
        QTest::newRow("binding loop") << "18:00:04 Warning: Binding loop detected for property \"width\"" << "QML warning";
        QTest::newRow("type error") << "18:00:04 Warning: TypeError: Cannot read property 'x' of null" << "QML warning";
        // A line without time and level belongs to the message before it and gets no verdict of
        // its own.
        QTest::newRow("continuation line") << "    at some frame" << "";
    }

    void judge()
    {
        QFETCH(QString, line);
        QFETCH(QString, verdict);
        // A list is written as pairs: a comment line giving the reason, then the pattern.
        const LogChecker checker({"# The airway file names backward routes we skip.", "^Backward routes are not handled!$"});
        QVERIFY(checker.error().isEmpty());
        QCOMPARE(checker.judge(line), verdict);
    }

    void patternFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");
        QTest::newRow("sound") << QStringList{"# why", "^a$", "", "# why too", "^b$"} << "";
        QTest::newRow("no comment") << QStringList{"# why", "^a$", "^b$"} << "line 3: pattern without a comment saying why";
        QTest::newRow("broken pattern") << QStringList{"# why", "^(a$"} << "line 2: missing closing parenthesis";
    }

    void patternFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        QCOMPARE(LogChecker(lines).error(), error);
    }

    // The tour's own list is sound and never admits a QML warning.
    void tourList()
    {
        const LogChecker checker = LogChecker::fromFile(QStringLiteral(NAVQUILL_SOURCE_DIR "/tests/tour/allowed-warnings.txt"));
        // Checked first, with the error as message, because verdicts from a broken list would mean
        // little.
        QVERIFY2(checker.error().isEmpty(), qPrintable(checker.error()));
        QCOMPARE(checker.judge("18:00:04 Warning: qrc:/qml/app/DesktopWindow.qml:1: ReferenceError: x is not defined"),
                 QStringLiteral("QML warning"));
        QCOMPARE(checker.judge("18:00:04 Warning: A warning nobody expects"), QStringLiteral("unlisted warning"));
    }
};

NAVQUILL_TEST_MAIN(TestLogChecker)

#include "tst_logchecker.moc"
