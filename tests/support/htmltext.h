#pragma once

#include <QString>
#include <QStringList>

// What a rich text shows and where its links lead, as the text engine of
// the panels reads it (entities decoded, markup applied).
namespace HtmlText {

QString plainText(const QString& html);
// The link targets in order, a target repeated by adjacent fragments once.
QStringList anchors(const QString& html);

} // namespace HtmlText
