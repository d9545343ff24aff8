/*
 * Loads HTML into a QTextDocument and reads back its plain text or its link targets.
 */
#include "support/htmltext.h"

#include <QTextBlock>
#include <QTextDocument>

namespace HtmlText {

QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QStringList anchors(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList hrefs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            // Formatting inside a link splits it into several fragments with one target. Targets
            // A, A, B, A give A, B, A.
            if (!href.isEmpty() && (hrefs.isEmpty() || hrefs.last() != href))
                hrefs << href;
        }
    }
    return hrefs;
}

} // namespace HtmlText
