#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFileDevice;
struct z_stream_s;

// Writes a compressed frame to a file as qCompress at level 1 would make
// it (the payload's 4-byte big-endian length, then a zlib stream), taking
// the payload in pieces, so that neither the whole payload nor the whole
// compressed file has to be held in memory; the length is written last.
class DeflateWriter
{
public:
    explicit DeflateWriter(QFileDevice* file);
    ~DeflateWriter();

    bool begin();
    bool write(const QByteArray& piece);
    bool finish();

    qint64 payloadSize() const { return m_payload; }
    qint64 compressedSize() const { return m_compressed; }
    QString errorText() const { return m_error; }

private:
    bool deflateInto(int flush);

    QFileDevice* m_file;
    std::unique_ptr<z_stream_s> m_stream;
    QByteArray m_output;
    qint64 m_payload = 0;
    qint64 m_compressed = 0;
    QString m_error;
};
