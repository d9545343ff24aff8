#pragma once

#include <QDataStream>
#include <QSet>
#include <QString>

// Reads the texts of records as QDataStream reads a QString, handing back
// one shared copy of each text while a Scope is open on the reading thread:
// a leg's terminal, region and transition, a point's region and a taxi
// name repeat across hundreds of thousands of records, and each copy would
// cost a heap block of its own. Without a Scope it reads plainly.
class SharedTexts
{
public:
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SharedTexts* m_previous;
    };

    static void read(QDataStream& stream, QString& text);

    // For a chain of reads: stream >> SharedTexts::into(name) >> ...
    struct Into
    {
        QString& text;
    };
    static Into into(QString& text) { return Into{text}; }

private:
    // Most repeats follow closely (the legs of one procedure, the items of
    // one airport): a small table of recent texts answers them without a
    // walk through the large set.
    static constexpr size_t RecentSize = 4096;
    QString m_recent[RecentSize];
    QSet<QString> m_texts;
};

inline QDataStream& operator>>(QDataStream& stream, SharedTexts::Into into)
{
    SharedTexts::read(stream, into.text);
    return stream;
}
