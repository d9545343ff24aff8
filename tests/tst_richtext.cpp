/*
 * Drives the RichText builder and its static helpers and compares the HTML they return with
 * literal strings. The data slots compute the HTML and the comparing slots fetch it by column
 * name. Other slots check that a builder can be extended after it was read, that one can be made
 * through the meta-object, and which icons are taken out of finished HTML. The last pair feeds
 * escaped values through QTextDocument, so escaping is judged by what Qt's parser reads back and
 * not by the string alone.
 */
#include "support/testmain.h"
#include "utility/richtext.h"

#include <QMetaObject>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

namespace {

// The builder's text after one set of operations.
QString built(const std::function<void(RichText&)>& operations)
{
    // The builder goes in by reference, so the operations act on the same object that html() reads
    // afterwards. The rows need not close the body themselves.
    RichText text;
    operations(text);
    return text.html();
}

// A font element around a single private-use character, the form of icon that removeIcons() drops.
// The rows below join it to plain text to show that only the element goes.
const QString glyph = QStringLiteral("<font face=\"Font Awesome 6 Free\">\uF276</font>");

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one, to fill its table. Column names and types there must match the QFETCH
// lines, or the test fails at run time.
class TestRichText : public QObject
{
    Q_OBJECT

private slots:
    void fragments_data()
    {
        // The builder calls run while this table is filled, so the results all exist before
        // fragments() compares the first row.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("new builder") << built([](RichText&) {}) << "<body></body>";
        // Text given to the constructor takes the place of the opening body tag, while html()
        // still adds the closing one.
        QTest::newRow("initial text kept") << RichText("<html>").html() << "<html></body>";
        QTest::newRow("bold") << built([](RichText& t) { t.addBold("A"); }) << "<body><b>A</b></body>";
        // The builder inserts its argument as markup, which lets callers nest elements. Plain text
        // that may hold special characters has to go through escape() first.
        QTest::newRow("not escaped") << built([](RichText& t) { t.addCell("a<b"); }) << "<body><td>a<b</td></body>";
        QTest::newRow("inline styles") << built([](RichText& t) {
            t.addItalic("i");
            t.addSmall("s");
            t.append("<hr/>");
            t.addParagraph("p");
            t.addBreak();
            t.addNbsp();
        }) << "<body><i>i</i><small>s</small><hr/><p>p</p><br/>&nbsp;</body>";
        QTest::newRow("headings") << built([](RichText& t) {
            t.addH1("1");
            t.addH2("2");
            t.addH3("3");
        }) << "<body><h1>1</h1><h2>2</h2><h3>3</h3></body>";
        QTest::newRow("paragraph without class") << built([](RichText& t) {
            t.beginParagraph(RichText::None, QString());
            t.endParagraph();
        }) << "<body><p></p></body>";
        // The class name becomes an attribute, and FullWidth leaves no trace in the opening tag of
        // a paragraph.
        QTest::newRow("paragraph with class") << built([](RichText& t) {
            t.beginParagraph(RichText::FullWidth, "note");
            t.endParagraph();
        }) << "<body><p class=\"note\"></p></body>";
        // addList() wraps ready-made items in a list of its own, while beginList() and endList()
        // bracket items added one at a time. Both forms must give the same ul element.
        QTest::newRow("style and lists") << built([](RichText& t) {
            t.addStyle("b{color:red}");
            t.addList("<li>x</li>");
            t.beginList();
            t.addListItem("a");
            t.beginListItem();
            t.endListItem();
            t.endList();
        }) << "<body><style>b{color:red}</style><ul><li>x</li></ul><ul><li>a</li><li></li></ul></body>";
        QTest::newRow("table") << built([](RichText& t) {
            t.beginTable(RichText::None);
            t.addRow("<td>r</td>");
            t.beginRow();
            t.addHeaderCell("h");
            t.addCell("c");
            t.endRow();
            t.endTable();
        }) << "<body><table><tr><td>r</td></tr><tr><th>h</th><td>c</td></tr></table></body>";
        // LineBreak has no effect on a table. The table is left open here, and html() closes the
        // body only, so each begin call needs its matching end call from the caller.
        QTest::newRow("full-width table") << built([](RichText& t) { t.beginTable(RichText::FullWidth | RichText::LineBreak); })
                                          << "<body><table width=\"100%\"></body>";
        // A span is written from 2 upwards: 0 and 1 both give a bare cell, and 2 gives
        // colspan="2".
        QTest::newRow("cell spans") << built([](RichText& t) {
            t.beginCell(RichText::None, 0);
            t.endCell();
            t.beginCell(RichText::None, 1);
            t.endCell();
            t.beginCell(RichText::None, 2);
            t.endCell();
        }) << "<body><td></td><td></td><td colspan=\"2\"></td></body>";
        QTest::newRow("header cell spans") << built([](RichText& t) {
            t.beginHeaderCell(RichText::None, 1);
            t.endHeaderCell();
            t.beginHeaderCell(RichText::None, 3);
            t.endHeaderCell();
        }) << "<body><th></th><th colspan=\"3\"></th></body>";
        QTest::newRow("item plain") << built([](RichText& t) { t.addItem("Elevation", "12ft", RichText::None); })
                                    << "<body><b>Elevation</b>: 12ft</body>";
        QTest::newRow("item line break") << built([](RichText& t) { t.addItem("A", "1", RichText::LineBreak); })
                                         << "<body><b>A</b>: 1<br/></body>";
        // With both flags the break follows the closing li tag, so it stands outside the item.
        QTest::newRow("item in list with break")
            << built([](RichText& t) { t.addItem("A", "1", RichText::ListItem | RichText::LineBreak); })
            << "<body><li><b>A</b>: 1</li><br/></body>";
        QTest::newRow("added image") << built([](RichText& t) { t.addImage("qrc:/icon/fix.svg", 16, RichText::StripQrc); })
                                     << "<body><img width=\"16\" height=\"16\" src=\":/icon/fix.svg\" valign=\"center\"/></body>";

        QTest::newRow("static bold") << RichText::bold("x") << "<b>x</b>";
        QTest::newRow("static italic") << RichText::italic("x") << "<i>x</i>";
        QTest::newRow("static small") << RichText::small("x") << "<small>x</small>";
        QTest::newRow("static paragraph") << RichText::paragraph("x") << "<p>x</p>";
        QTest::newRow("static break") << RichText::lineBreak() << "<br/>";
        QTest::newRow("static nbsp") << RichText::nbsp() << "&nbsp;";
        QTest::newRow("label value") << RichText::labelValue("A", "B") << "<b>A</b>: B";
        // Both texts may hold a percent sign and a digit. Filling a pattern with one arg() call
        // after the other would go wrong here: the label "50%2" would bring in a second %2, and
        // the value would replace that too, giving "50x". The next row checks the same for the
        // value.
        QTest::newRow("label with placeholder") << RichText::labelValue("50%2", "x") << "<b>50%2</b>: x";
        QTest::newRow("value with placeholder") << RichText::labelValue("A", "%1") << "<b>A</b>: %1";
        // The shown text comes first and the target second. The target is written as given, so its
        // ">" stays a plain character inside the quotes.
        QTest::newRow("link") << RichText::link("LFPG", "POINT>LFPG")
                              << "<a href=\"POINT>LFPG\" style=\"color: #5E9CAE;\">LFPG</a>";
        // Without a path there is no img element at all, not one with an empty source.
        QTest::newRow("image empty path") << RichText::image(QString(), 20, RichText::StripQrc) << QString();
        QTest::newRow("image resource url") << RichText::image("qrc:/icon/fix.svg", 20, RichText::None)
                                            << "<img width=\"20\" height=\"20\" src=\"qrc:/icon/fix.svg\" valign=\"center\"/>";
        QTest::newRow("image stripped") << RichText::image("qrc:/icon/fix.svg", 20, RichText::StripQrc)
                                        << "<img width=\"20\" height=\"20\" src=\":/icon/fix.svg\" valign=\"center\"/>";
        // StripQrc acts on the scheme at the start of the path. A folder that happens to be called
        // qrc must survive.
        QTest::newRow("image qrc later in path") << RichText::image(":/qrc/a.svg", 8, RichText::StripQrc)
                                                 << "<img width=\"8\" height=\"8\" src=\":/qrc/a.svg\" valign=\"center\"/>";
    }

    void fragments()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void readingKeepsBuilderOpen()
    {
        // html() has to add the closing tag to a copy. If it changed the stored text, the second
        // read would end in two closing tags and the later break would land behind the first of
        // them.
        RichText text;
        text.addBold("A");
        QCOMPARE(text.html(), QString("<body><b>A</b></body>"));
        QCOMPARE(text.html(), QString("<body><b>A</b></body>"));
        text.addBreak();
        QCOMPARE(text.html(), QString("<body><b>A</b><br/></body>"));
    }

    void constructibleThroughMetaObject()
    {
        // newInstance() finds only constructors marked invokable and returns null if none matches
        // the argument types. The object has no parent, so the test deletes it.
        QObject* object = RichText::staticMetaObject.newInstance(Q_ARG(QString, QString()));
        QVERIFY(object);
        QCOMPARE(qobject_cast<RichText*>(object)->html(), QString("<body></body>"));
        delete object;
    }

    void removeIcons_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // Made by image() itself, so a change to the attributes written there also tests whether
        // removeIcons() still recognises them.
        const QString image = RichText::image("qrc:/icon/fix.svg", 20, RichText::StripQrc);

        QTest::newRow("glyph") << glyph + "LFPG" << "LFPG";
        QTest::newRow("every glyph") << "a" + glyph + "b" + glyph << "ab";
        // One character in the icon face counts as a glyph. Two are taken for text and stay, font
        // element included.
        QTest::newRow("two characters kept") << "<font face=\"Font Awesome 6 Free\">ab</font>"
                                             << "<font face=\"Font Awesome 6 Free\">ab</font>";
        QTest::newRow("other face kept") << "<font face=\"Arial\">a</font>" << "<font face=\"Arial\">a</font>";
        QTest::newRow("program image") << "x" + image + "y" << "xy";
        QTest::newRow("resource url image") << RichText::image("qrc:/icon/fix.svg", 20, RichText::None) << QString();
        // This row and the next three mark the limits of the image match: a dash, a blank or a
        // percent sign inside an attribute value, or no attributes at all, keeps the image.
        QTest::newRow("image with dash kept") << "<img src=\"a-b.svg\"/>" << "<img src=\"a-b.svg\"/>";
        QTest::newRow("image with blank kept") << "<img src=\"a b.svg\"/>" << "<img src=\"a b.svg\"/>";
        QTest::newRow("image with percent kept") << "<img width=\"50%\"/>" << "<img width=\"50%\"/>";
        QTest::newRow("image without attributes kept") << "<img/>" << "<img/>";
        QTest::newRow("both") << "<body>" + glyph + image + "<b>A</b></body>" << "<body><b>A</b></body>";
    }

    void removeIcons()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(RichText::removeIcons(html), expected);
    }

    void escape_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "LFPG" << "LFPG";
        QTest::newRow("markup") << "<b>x</b>" << "&lt;b&gt;x&lt;/b&gt;";
        // An ampersand is escaped even where it already begins an entity, so escaping a text twice
        // changes it. Call escape() once, on the raw value.
        QTest::newRow("ampersand") << "A&B &amp;" << "A&amp;B &amp;amp;";
        QTest::newRow("quotes") << "\"a\" 'b'" << "&quot;a&quot; &#39;b&#39;";
        QTest::newRow("empty") << QString() << QString();
    }

    void escape()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(RichText::escape(value), expected);
    }

    void escapedValuesStayInTheirPlace_data()
    {
        // Each value holds characters that mean something in HTML. Unescaped, the first would end
        // the href attribute and add a style, and the third would close the link and open another.
        QTest::addColumn<QString>("value");
        QTest::newRow("double quote breaks out") << "x\" style=\"color: red";
        QTest::newRow("single quote") << "x' onclick='y";
        QTest::newRow("closing tag") << "A</a><a href=\"http://127.0.0.1/\">B";
        QTest::newRow("entity text") << "&lt;ok&gt; & more";
        QTest::newRow("panel link field") << "RWY 09>27";
    }

    // Shown by the rich-text engine, an escaped value comes back as the
    // original text and as the original link target, and adds no elements.
    void escapedValuesStayInTheirPlace()
    {
        QFETCH(QString, value);
        RichText text;
        // The value is used as link text and as part of the target, and once more as a paragraph
        // below. The prefix is joined on after escaping, as it is fixed text.
        text.append(RichText::link(RichText::escape(value), QStringLiteral("POINT>") + RichText::escape(value)));
        text.addParagraph(RichText::escape(value));
        QTextDocument document;
        document.setHtml(text.html());

        QStringList anchors;
        QStringList plain;
        // The link text and the paragraph form one block each. A fragment is a run of characters
        // with one format, so a link appears as a fragment whose format is an anchor.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            plain << block.text();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isAnchor())
                    anchors << format.anchorHref();
            }
        }
        // Exactly one anchor may come back, with the entities decoded. An element slipped in by
        // the value would show up as a further entry or a changed target.
        QCOMPARE(anchors, QStringList{QStringLiteral("POINT>") + value});
        // The extra parentheses keep the preprocessor from splitting the macro argument at the
        // comma inside the braces.
        QCOMPARE(plain, (QStringList{value, value}));
    }
};

// The class is declared in a source file, so the moc output has to be included below it, where the
// class is already defined.
NAVQUILL_TEST_MAIN(TestRichText)
#include "tst_richtext.moc"
