/*
 * Checks the log's line format, its file and its behaviour when a process ends or the folder
 * cannot be used. Most tests run twice: the parent calls ChildProcess::run with the test's own
 * name, the child enters the same function, takes the isChild branch and does the logging. The
 * parent then judges the exit code, the captured output and the file read through logLines. That
 * way aborts, exits and the log's message handling stay out of the process that runs the tests. A
 * name passed to run must match its function, or the child would run something else.
 */
#include "app/log.h"
#include "support/childprocess.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

QString logPath()
{
    return TestEnvironment::dataFolder() + QStringLiteral("/Navquill.log");
}

// Gives an empty list if the file cannot be opened. Text that ends in a line feed yields one empty
// last entry: "a\nb\n" becomes "a", "b" and "".
QStringList logLines()
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

const QRegularExpression lineFormat(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d (Debug|Info|Warning|Critical|Fatal): .*$"));

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void formatLine_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        // Hours, minutes and seconds are padded to two digits, so five seconds past midnight reads
        // 00:00:05.
        QTest::newRow("debug") << int(QtDebugMsg) << QTime(0, 0, 5) << "00:00:05 Debug: text";
        QTest::newRow("warning") << int(QtWarningMsg) << QTime(13, 7, 59) << "13:07:59 Warning: text";
        QTest::newRow("critical") << int(QtCriticalMsg) << QTime(23, 59, 59) << "23:59:59 Critical: text";
        QTest::newRow("fatal") << int(QtFatalMsg) << QTime(9, 0, 0) << "09:00:00 Fatal: text";
        QTest::newRow("info") << int(QtInfoMsg) << QTime(12, 0, 0) << "12:00:00 Info: text";
    }

    void formatLine()
    {
        QFETCH(int, type);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QCOMPARE(Log::formatLine(QtMsgType(type), time, QStringLiteral("text")), expected);
    }

    void truncatesAndFormatsDebugStreamText()
    {
        if (ChildProcess::isChild()) {
            // Sent before the log is open, so it must show up in the error output and not in the
            // file, where it would make a third line.
            qWarning() << "written before the log";
            Log::open();
            // QDebug puts quotes around a QString and escapes those inside it, and the file must
            // hold the text in just that form.
            qInfo() << "Cleared weather tile cache in" << QStringLiteral("/tmp/a \"b\"");
            qInfo() << QStringList{"A", "B"} << true;
            return;
        }
        QDir().mkpath(TestEnvironment::dataFolder());
        QFile old(logPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A leftover from an earlier run: if opening appended instead of truncating, this line
        // would stay on top and the count below would be 4.
        old.write("old run\n");
        old.close();

        const auto result = ChildProcess::run("truncatesAndFormatsDebugStreamText");
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 3); // two lines and the final line feed
        QVERIFY(lines[0].contains(lineFormat));
        QVERIFY(lines[0].endsWith(" Info: Cleared weather tile cache in \"/tmp/a \\\"b\\\"\""));
        QVERIFY(lines[1].endsWith(" Info: QList(\"A\", \"B\") true"));
        QCOMPARE(lines[2], QString());
        // The opening line and anything before it went to the error output only.
        QVERIFY(result.outputContains("Log file opened in"));
        QVERIFY(result.outputContains("written before the log"));
    }

    void fatalIsLastLine()
    {
        if (ChildProcess::isChild()) {
            Log::open();
            qInfo() << "before";
            // qFatal aborts the process, so the child does not go on to the parent's part below.
            qFatal("Something broke!");
        }
        const auto result = ChildProcess::run("fatalIsLastLine");
        QVERIFY(result.aborted());
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The line must be complete, line feed included, although the abort leaves no time for a
        // normal shutdown.
        QVERIFY(text.endsWith(" Fatal: Something broke!\n"));
        QVERIFY(text.contains(" Info: before\n"));
    }

    void concurrentLinesStayWhole()
    {
        if (ChildProcess::isChild()) {
            Log::open();
            QList<QThread*> threads;
            for (int t = 0; t < 8; ++t) {
                // Thread 0 writes 200 times "a", thread 7 200 times "h", so a line put together
                // from two threads shows mixed letters.
                threads << QThread::create([t] {
                    const QString payload(200, QChar('a' + t));
                    for (int i = 0; i < 300; ++i)
                        qInfo().noquote() << payload;
                });
                threads.last()->start();
            }
            for (QThread* thread : threads) {
                // A QThread must have finished before it is deleted, and the child must not return
                // while lines are still being written.
                thread->wait();
                delete thread;
            }
            return;
        }
        const auto result = ChildProcess::run("concurrentLinesStayWhole");
        QCOMPARE(result.exitCode, 0);
        QStringList lines = logLines();
        // Removes the empty entry after the final line feed, which leaves 8 * 300 = 2400 real
        // lines. A lost or split line changes that number.
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), 8 * 300);
        // The back reference asks for the first letter 199 times more, 200 in all, so a cut or
        // mixed payload does not match.
        const QRegularExpression whole(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d Info: ([a-h])\\1{199}$"));
        for (const QString& line : lines)
            QVERIFY2(whole.match(line).hasMatch(), qPrintable(line.left(80)));
    }

    void messagesAtProcessEndReachTheFile()
    {
        if (ChildProcess::isChild()) {
            Log::open();
            struct LogsOnExit
            {
                ~LogsOnExit() { qInfo() << "destroyed at exit"; }
            };
            // Constructed on this pass, after Log::open, and destroyed when exit runs the static
            // destructors.
            static LogsOnExit onExit;
            ::exit(0); // the test framework would restore its own handler on return

        }
        const auto result = ChildProcess::run("messagesAtProcessEndReachTheFile");
        QCOMPARE(result.exitCode, 0);
        QVERIFY(logLines().join('\n').contains(" Info: destroyed at exit"));
    }

    void staticFromBeforeTheLogWritesAtExit()
    {
        // Constructed before the log's own objects, so destroyed after them:
        // the log must still take its line.
        if (ChildProcess::isChild()) {
            struct WarnsOnExit
            {
                ~WarnsOnExit() { qWarning() << "destroyed after the log"; }
            };
            // A static inside a function is constructed when control reaches it, so this line has
            // to stay above Log::open for the order to hold.
            static WarnsOnExit early;
            Log::open();
            qInfo() << "opened";
            ::exit(0);
        }
        const auto result = ChildProcess::run("staticFromBeforeTheLogWritesAtExit");
        // A crash in a late destructor would show here as an abnormal end, even with the expected
        // lines already in the file.
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);
        const QString text = logLines().join('\n');
        QVERIFY(text.contains(" Info: opened"));
        QVERIFY(text.contains(" Warning: destroyed after the log"));
    }

    void unusableFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("relative/data");
    }

    void unusableFolders()
    {
        // An empty or relative location would put the log at the root or in the working folder.
        QFETCH(QString, folder);
        // Has to be set up before the call. The test also fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No application data folder"));
        QVERIFY(!Log::openAt(folder));
        // An empty folder followed by "/Navquill.log" would name a file in the root, and a
        // relative one would create "relative" in the working folder.
        QVERIFY(!QFile::exists(QStringLiteral("/Navquill.log")));
        QVERIFY(!QFile::exists(QStringLiteral("relative")));
    }

    void unwritableFolderStartsWithoutLog()
    {
        if (ChildProcess::isChild()) {
            // "plainfile" is an ordinary file, so no folder can be made below it and opening must
            // fail. Exit code 3 would tell the parent that it succeeded after all.
            const bool opened = Log::openAt(TestEnvironment::rootFolder() + QStringLiteral("/plainfile/sub"));
            // Logging has to go on working after a failed open.
            qInfo() << "still running";
            ::exit(opened ? 3 : 0);
        }
        // Must exist before the child starts, as the child expects to find it in its way.
        QFile blocker(TestEnvironment::rootFolder() + QStringLiteral("/plainfile"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto result = ChildProcess::run("unwritableFolderStartsWithoutLog");
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.outputContains("Unable to open log file!"));
    }
};

NAVQUILL_TEST_MAIN(TestLog)

#include "tst_log.moc"
