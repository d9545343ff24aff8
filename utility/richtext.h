#pragma once

#include <QObject>
#include <QString>

// Builds the HTML texts of the details panel, tooltips and tips: an
// accumulating builder with one operation per construct, plus static
// formatters for single fragments. It inserts its arguments verbatim;
// every value that comes from data files, user input or the network goes
// through escape() first.
class RichText : public QObject
{
    Q_OBJECT

public:
    enum Flag {
        None = 0,
        LineBreak = 2, // addItem: "<br/>" after the item
        ListItem = 4,  // addItem: wrapped in "<li>"
        FullWidth = 8, // beginTable: width 100%
        StripQrc = 16, // image, addImage: "qrc:/x" becomes ":/x"
    };
    using Flags = int;

    Q_INVOKABLE explicit RichText(const QString& text = QString());

    // The text so far, closed by "</body>"; the builder stays open.
    QString html() const;

    void append(const QString& html);
    void addBold(const QString& text);
    void addItalic(const QString& text);
    void addSmall(const QString& text);
    void addH1(const QString& text);
    void addH2(const QString& text);
    void addH3(const QString& text);
    void addParagraph(const QString& text);
    void beginParagraph(Flags flags = None, const QString& cssClass = QString());
    void endParagraph();
    void addBreak();
    void addNbsp();
    void addStyle(const QString& css);
    void addList(const QString& html);
    void beginList();
    void endList();
    void addListItem(const QString& text);
    void beginListItem();
    void endListItem();
    void beginTable(Flags flags = None);
    void endTable();
    void addRow(const QString& html);
    void beginRow();
    void endRow();
    void addCell(const QString& text);
    void beginCell(Flags flags = None, int colspan = 1);
    void endCell();
    void addHeaderCell(const QString& text);
    void beginHeaderCell(Flags flags = None, int colspan = 1);
    void endHeaderCell();
    void addImage(const QString& path, int size, Flags flags = None);
    void addItem(const QString& label, const QString& value, Flags flags = None);

    static QString bold(const QString& text);
    static QString italic(const QString& text);
    static QString small(const QString& text);
    static QString paragraph(const QString& text);
    static QString lineBreak();
    static QString nbsp();
    static QString labelValue(const QString& label, const QString& value);
    static QString link(const QString& text, const QString& url);
    static QString image(const QString& path, int size, Flags flags = None);

    // The text without its icon-font glyphs and images, for plain or
    // copyable texts made from a details text.
    static QString removeIcons(const QString& html);

    // Makes an outside value safe as element text and as a quoted
    // attribute value (a link target included): & < > " and ' become
    // entities, which the rich-text engine turns back into the original
    // characters when it shows the text or hands out the link.
    static QString escape(const QString& value);

private:
    static QString cellStart(const char* tag, int colspan);

    QString m_html;
};
