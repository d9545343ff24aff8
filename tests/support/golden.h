#pragma once

#include <QFile>
#include <QString>

// Golden files of exact text outputs under tests/data. The file holds the
// text followed by one line feed. With NAVQUILL_UPDATE_GOLDEN=1 in the
// environment the actual text is written first, so that a deliberate change
// is one run followed by a review of the diff.
//
//   QCOMPARE(page, goldenText("runway/summary.html", page));
inline QString goldenText(const QString& relativePath, const QString& actual)
{
    const QString path = QStringLiteral(NAVQUILL_TEST_DATA "/") + relativePath;
    if (qEnvironmentVariableIntValue("NAVQUILL_UPDATE_GOLDEN") == 1) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(actual.toUtf8() + '\n');
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("missing golden file ") + path;
    QString text = QString::fromUtf8(in.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
