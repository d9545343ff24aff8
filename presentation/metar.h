#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

// Turns one METAR or SPECI report into labelled lines of plain language,
// in the interface language. The text comes from the network: any text
// gives pairs or the empty list, never an error. Stateless: static
// functions only; the patterns are compiled once per process.
class Metar
{
    Q_DECLARE_TR_FUNCTIONS(Metar)

public:
    using Line = QPair<QString, QString>;

    Metar() = delete;

    // (label, text) pairs in a fixed order, or the empty list when the text
    // is not a report, is a NIL report or holds nothing decodable.
    static QList<Line> decode(const QString& text);

    static QString windSpeedText(const QString& value);
    static QString temperatureText(const QString& value);
    static QString weatherText(const QString& group);
    static void addLine(QList<Line>& lines, const QString& label, const QString& text);
};
