#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs one case of the current test executable in a child process, to check
// a fatal message, an abort or an exit code without ending the test itself.
//
//   void TestX::fatalCase() {
//       if (ChildProcess::isChild()) { doTheFatalThing(); return; }
//       const auto result = ChildProcess::run("fatalCase");
//       QVERIFY(result.aborted());
//       QVERIFY(result.outputContains("message"));
//   }
class ChildProcess
{
public:
    struct Result
    {
        bool started = false;
        QProcess::ExitStatus exitStatus = QProcess::NormalExit;
        int exitCode = -1;
        QByteArray standardOutput;
        QByteArray standardError;

        bool aborted() const { return started && exitStatus == QProcess::CrashExit; }
        // The text appears in what the child wrote (a test child writes its
        // messages to the standard output, a plain program to the error output).
        bool outputContains(const QString& text) const
        {
            return QString::fromUtf8(standardError).contains(text) || QString::fromUtf8(standardOutput).contains(text);
        }
    };

    static bool isChild();

    // testFunction may carry a data tag ("name:tag"). environment holds
    // extra "NAME=value" entries for the child.
    static Result run(const QString& testFunction, const QStringList& environment = {}, int timeoutMs = 60000);

    // Runs any program with the same private profile as this test.
    static Result runProgram(const QString& program, const QStringList& arguments,
                             const QStringList& environment = {}, int timeoutMs = 60000);
};
