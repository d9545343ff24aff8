#include "utility/sharedtexts.h"

#include <QtEndian>

namespace {

thread_local SharedTexts* t_current = nullptr;

// Longer texts are rare and seldom repeat: read plainly.
constexpr quint32 LongestShared = 128;

} // namespace

SharedTexts::Scope::Scope()
    : m_previous(t_current)
{
    t_current = new SharedTexts;
}

SharedTexts::Scope::~Scope()
{
    delete t_current;
    t_current = m_previous;
}

void SharedTexts::read(QDataStream& stream, QString& text)
{
    SharedTexts* texts = t_current;
    if (texts == nullptr || stream.version() == 1) {
        stream >> text;
        return;
    }
    // The byte count as QDataStream writes it, then UTF-16 code units in
    // the stream's byte order.
    quint32 bytes = 0;
    stream >> bytes;
    if (bytes == 0xFFFFFFFFu) {
        text = QString();
        return;
    }
    if (bytes == 0) {
        text = QString(QLatin1StringView(""));
        return;
    }
    if ((bytes & 1) != 0) {
        text.clear();
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    const quint32 length = bytes / 2;
    if (length > LongestShared) {
        // Grown step by step as Qt does, so that a damaged count allocates
        // no more than the bytes that are really there.
        constexpr quint32 Step = 1024 * 1024;
        QString read;
        for (quint32 done = 0; done < length;) {
            const quint32 block = qMin(Step, length - done);
            read.resize(qsizetype(done + block));
            if (stream.readRawData(reinterpret_cast<char*>(read.data() + done), int(block * 2)) != int(block * 2)) {
                text.clear();
                stream.setStatus(QDataStream::ReadPastEnd);
                return;
            }
            done += block;
        }
        if (stream.byteOrder() == QDataStream::BigEndian)
            qFromBigEndian<char16_t>(read.data(), read.size(), read.data());
        else
            qFromLittleEndian<char16_t>(read.data(), read.size(), read.data());
        text = read;
        return;
    }
    char16_t buffer[LongestShared];
    if (stream.readRawData(reinterpret_cast<char*>(buffer), int(bytes)) != int(bytes)) {
        text.clear();
        stream.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    if (stream.byteOrder() == QDataStream::BigEndian)
        qFromBigEndian<char16_t>(buffer, length, buffer);
    else
        qFromLittleEndian<char16_t>(buffer, length, buffer);
    // Looked up over the buffer itself; only a text not seen before is copied.
    const QStringView view(buffer, qsizetype(length));
    QString& recent = texts->m_recent[qHash(view) % RecentSize];
    if (recent == view) {
        text = recent;
        return;
    }
    const QString probe = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), qsizetype(length));
    const auto found = texts->m_texts.constFind(probe);
    if (found != texts->m_texts.constEnd()) {
        text = *found;
    } else {
        text = QString(reinterpret_cast<const QChar*>(buffer), qsizetype(length));
        texts->m_texts.insert(text);
    }
    recent = text;
}
