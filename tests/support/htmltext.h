#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// What a rich text shows once rendered, for tests of the HTML texts.

// The anchors in order: (shown text, link target).
inline QList<QPair<QString, QString>> htmlAnchors(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<QPair<QString, QString>> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor())
                result.append({fragment.text(), fragment.charFormat().anchorHref()});
        }
    }
    return result;
}

inline QString htmlPlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The link targets in order, a target that adjacent fragments repeat taken once.
inline QStringList htmlTargets(const QString& html)
{
    QStringList targets;
    for (const auto& [text, target] : htmlAnchors(html)) {
        if (!target.isEmpty() && (targets.isEmpty() || targets.last() != target))
            targets.append(target);
    }
    return targets;
}
