/*
 * Collects HTML in one string, m_html, which the add, begin and end methods extend in the order
 * they are called. Several add methods append the result of the static formatter for the same
 * construct; those formatters touch no object and also work alone. Open tags are not tracked, so
 * the caller pairs each begin with its end and nests cells in rows and rows in tables.
 */
#include "utility/richtext.h"

#include "utility/constants.h"

#include <QRegularExpression>

// A text given here takes the place of the opening body tag instead of following it.
RichText::RichText(const QString& text)
    : m_html(text.isEmpty() ? QStringLiteral("<body>") : text)
{
}

QString RichText::html() const
{
    return m_html + QStringLiteral("</body>");
}

void RichText::append(const QString& html)
{
    m_html += html;
}

void RichText::addBold(const QString& text)
{
    m_html += bold(text);
}

void RichText::addItalic(const QString& text)
{
    m_html += italic(text);
}

void RichText::addSmall(const QString& text)
{
    m_html += small(text);
}

void RichText::addH1(const QString& text)
{
    m_html += QStringLiteral("<h1>") + text + QStringLiteral("</h1>");
}

void RichText::addH2(const QString& text)
{
    m_html += QStringLiteral("<h2>") + text + QStringLiteral("</h2>");
}

void RichText::addH3(const QString& text)
{
    m_html += QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
}

void RichText::addParagraph(const QString& text)
{
    m_html += paragraph(text);
}

void RichText::beginParagraph(Flags /*flags*/, const QString& cssClass)
{
    m_html += cssClass.isEmpty() ? QStringLiteral("<p>") : QStringLiteral("<p class=\"") + cssClass + QStringLiteral("\">");
}

void RichText::endParagraph()
{
    m_html += QStringLiteral("</p>");
}

void RichText::addBreak()
{
    m_html += lineBreak();
}

void RichText::addNbsp()
{
    m_html += nbsp();
}

void RichText::addStyle(const QString& css)
{
    m_html += QStringLiteral("<style>") + css + QStringLiteral("</style>");
}

void RichText::addList(const QString& html)
{
    m_html += QStringLiteral("<ul>") + html + QStringLiteral("</ul>");
}

void RichText::beginList()
{
    m_html += QStringLiteral("<ul>");
}

void RichText::endList()
{
    m_html += QStringLiteral("</ul>");
}

void RichText::addListItem(const QString& text)
{
    m_html += QStringLiteral("<li>") + text + QStringLiteral("</li>");
}

void RichText::beginListItem()
{
    m_html += QStringLiteral("<li>");
}

void RichText::endListItem()
{
    m_html += QStringLiteral("</li>");
}

void RichText::beginTable(Flags flags)
{
    m_html += (flags & FullWidth) ? QStringLiteral("<table width=\"100%\">") : QStringLiteral("<table>");
}

void RichText::endTable()
{
    m_html += QStringLiteral("</table>");
}

void RichText::addRow(const QString& html)
{
    m_html += QStringLiteral("<tr>") + html + QStringLiteral("</tr>");
}

void RichText::beginRow()
{
    m_html += QStringLiteral("<tr>");
}

void RichText::endRow()
{
    m_html += QStringLiteral("</tr>");
}

void RichText::addCell(const QString& text)
{
    m_html += QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

// Shared by td and th cells so that both treat colspan alike: 3 adds colspan="3", while 1, zero or
// a negative value adds no attribute.
QString RichText::cellStart(const char* tag, int colspan)
{
    QString start = QLatin1Char('<') + QLatin1String(tag);
    if (colspan >= 2)
        start += QStringLiteral(" colspan=\"") + QString::number(colspan) + QLatin1Char('"');
    return start + QLatin1Char('>');
}

void RichText::beginCell(Flags /*flags*/, int colspan)
{
    m_html += cellStart("td", colspan);
}

void RichText::endCell()
{
    m_html += QStringLiteral("</td>");
}

void RichText::addHeaderCell(const QString& text)
{
    m_html += QStringLiteral("<th>") + text + QStringLiteral("</th>");
}

void RichText::beginHeaderCell(Flags /*flags*/, int colspan)
{
    m_html += cellStart("th", colspan);
}

void RichText::endHeaderCell()
{
    m_html += QStringLiteral("</th>");
}

void RichText::addImage(const QString& path, int size, Flags flags)
{
    m_html += image(path, size, flags);
}

// With ListItem and LineBreak together (4 | 2 = 6) the break lands after the closing li tag,
// outside the item.
void RichText::addItem(const QString& label, const QString& value, Flags flags)
{
    if (flags & ListItem)
        m_html += QStringLiteral("<li>");
    m_html += labelValue(label, value);
    if (flags & ListItem)
        m_html += QStringLiteral("</li>");
    if (flags & LineBreak)
        m_html += lineBreak();
}

QString RichText::bold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

QString RichText::italic(const QString& text)
{
    return QStringLiteral("<i>") + text + QStringLiteral("</i>");
}

QString RichText::small(const QString& text)
{
    return QStringLiteral("<small>") + text + QStringLiteral("</small>");
}

QString RichText::paragraph(const QString& text)
{
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

QString RichText::lineBreak()
{
    return QStringLiteral("<br/>");
}

QString RichText::nbsp()
{
    return QStringLiteral("&nbsp;");
}

QString RichText::labelValue(const QString& label, const QString& value)
{
    // One pass, so a "%2" inside the label stays as it is.
    return QStringLiteral("<b>%1</b>: %2").arg(label, value);
}

// url lands inside a double-quoted attribute, where a raw double quote would end the address
// early.
QString RichText::link(const QString& text, const QString& url)
{
    return QStringLiteral("<a href=\"") + url + QStringLiteral("\" style=\"color: ") + Constants::linkColorText()
           + QStringLiteral(";\">") + text + QStringLiteral("</a>");
}

QString RichText::image(const QString& path, int size, Flags flags)
{
    // An empty path gives no tag, so addImage() then leaves the text unchanged.
    if (path.isEmpty())
        return QString();
    const QString source = ((flags & StripQrc) && path.startsWith(QLatin1String("qrc"))) ? path.mid(3) : path;
    const QString side = QString::number(size);
    // All three values are filled in one pass, so a path such as a%20b.png keeps its percent
    // sequence.
    return QStringLiteral("<img width=\"%1\" height=\"%2\" src=\"%3\" valign=\"center\"/>").arg(side, side, source);
}

QString RichText::removeIcons(const QString& html)
{
    // Static, so each pattern is built once. The dot takes exactly one character; a font tag
    // around longer text stays.
    static const QRegularExpression glyph(QStringLiteral("<font face=\"Font Awesome 6 Free\">.</font>"));
    // Follows the tag format of image(): attributes whose values hold only ASCII word characters,
    // colons, dots and slashes, then the closing slash. A change to the attributes there must be
    // matched here.
    static const QRegularExpression img(QStringLiteral("<img( \\w+=\"[\\w:\\./]+\")+/>"));
    QString text = html;
    text.remove(glyph);
    text.remove(img);
    return text;
}

QString RichText::escape(const QString& value)
{
    QString escaped = value.toHtmlEscaped();
    // toHtmlEscaped() leaves the apostrophe alone. The replacement must come after it, or the
    // ampersand of the new entity would be escaped too. For the same reason a value is escaped
    // once only: a second pass turns &amp; into &amp;amp;.
    escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return escaped;
}
