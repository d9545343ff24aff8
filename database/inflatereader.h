#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <deque>
#include <memory>
#include <thread>

// Reads the payload of a compressed frame (a 4-byte big-endian length, then
// a zlib stream) as a sequential device, inflating a file on a thread of its
// own a few blocks ahead of the reader, so that neither the whole file nor
// the whole payload is ever held in memory.
class InflateReader : public QIODevice
{
public:
    explicit InflateReader(const QString& path);
    // A frame in memory (a download), inflated in pieces the same way.
    explicit InflateReader(const QByteArray& frame);
    ~InflateReader() override;

    // Opens the file and reads the frame's length; false when the file
    // cannot be read or its length claim is impossible.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // The bytes really inflated and not read yet: the claimed length is no
    // measure of what a damaged or forged frame holds, and a reader that
    // reserves room from it would allocate what the frame never gives.
    qint64 bytesAvailable() const override;
    // True once the whole claimed payload is read, or nothing more comes.
    bool atEnd() const override;
    // Reads to the end: true when the stream was whole, its checksum right
    // and its length the one claimed.
    bool finish();
    QString errorText() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // The file, or the frame in memory, opened for reading; with error.
    std::unique_ptr<QIODevice> openSource(QString* error) const;
    void inflateAll();
    bool nextBlock();

    QString m_path;
    QByteArray m_frame;
    bool m_inMemory = false;
    quint32 m_claimed = 0;
    qint64 m_delivered = 0;
    QByteArray m_block;
    qsizetype m_offset = 0;

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<QByteArray> m_queue;
    bool m_ended = false;
    bool m_failed = false;
    bool m_stopped = false;
    QString m_error;
    std::thread m_worker;
};
