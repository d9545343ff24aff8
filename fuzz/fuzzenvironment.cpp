/*
 * Prepares one process for many inputs and gives the targets their byte, file and event helpers.
 * initialize() must come first, because the file helper writes under the test profile's root and
 * the event helper relies on the application object made there. A failed write ends the process
 * instead of letting a reader run on the previous input's file.
 */
#include "fuzzenvironment.h"

#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "FATAL: %s\n", qPrintable(text));
    std::abort();
}

} // namespace

void FuzzEnvironment::initialize(int* argc, char*** argv)
{
    // The platform and the temporary folder are taken from the environment, so both are set before
    // the profile and the application are made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each input goes through a file: on a disk, every truncation flushes.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    TestEnvironment::prepare();
    // Kept for the whole run: the process ends from inside the fuzzer.
    new QGuiApplication(*argc, *argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(NAVQUILL_VERSION));
    TestEnvironment::createSettings();
    TestEnvironment::applyTestProfile();
    if (qEnvironmentVariableIsEmpty("NAVQUILL_FUZZ_VERBOSE"))
        qInstallMessageHandler(&quiet);
}

QByteArray FuzzEnvironment::bytes(const uint8_t* data, size_t size)
{
    // Copies the input, so the array doesn't depend on the fuzzer's buffer.
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString FuzzEnvironment::writeFile(const QString& name, const QByteArray& bytes)
{
    // filePath() returns an absolute name unchanged, so a full path works here as well.
    const QString path = QDir(TestEnvironment::rootFolder()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write the input to %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

qint64 FuzzEnvironment::now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void FuzzEnvironment::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
