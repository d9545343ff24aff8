/*
 * Runs a program to its end, or to a time limit, and hands back its exit state and output. run()
 * starts the current test executable again with a marker variable set, and isChild() looks for
 * that marker, so one test function can serve as both parent and child.
 */
#include "support/childprocess.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace {
const char* const childVariable = "NAVQUILL_TEST_CHILD";
}

bool ChildProcess::isChild()
{
    return qEnvironmentVariableIsSet(childVariable);
}

ChildProcess::Result ChildProcess::run(const QString& testFunction, const QStringList& environment, int timeoutMs)
{
    QStringList env = environment;
    // Added last, so the marker wins over an entry of the same name from the caller.
    env << QStringLiteral("%1=1").arg(QLatin1String(childVariable));
    return runProgram(QCoreApplication::applicationFilePath(), {testFunction}, env, timeoutMs);
}

ChildProcess::Result ChildProcess::runProgram(const QString& program, const QStringList& arguments,
                                              const QStringList& environment, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A crash in a child must neither dump a stack trace nor leave a core file.
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
    // Split at the first equals sign: "A=b=c" sets A to "b=c". An entry without one removes that
    // variable from the child's environment.
    for (const QString& entry : environment) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq > 0)
            env.insert(entry.left(eq), entry.mid(eq + 1));
        else
            env.remove(entry);
    }
    process.setProcessEnvironment(env);
    process.start(program, arguments);

    Result result;
    result.started = process.waitForStarted(timeoutMs);
    if (!result.started)
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // The second wait lets QProcess collect the killed child's exit status before it is read
        // below.
        process.waitForFinished();
    }
    result.exitStatus = process.exitStatus();
    result.exitCode = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}
