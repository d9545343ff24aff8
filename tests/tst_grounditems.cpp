/*
 * Checks the items drawn on an airport's ground: their lines, colours, texts, model roles and
 * stored byte records. Boundaries, taxiways and painted lines share one path form: the nodes go in
 * first, then the closed flag and the bounding box, and the drawn line is made from them when it
 * is first read. Startup positions and taxiway names are single points with texts. Records pass
 * through QDataStream; path records must give the same bytes when written again, and a cut or
 * damaged record must show in the stream's status.
 */
#include "items/boundary.h"
#include "items/paintlight.h"
#include "items/paintlightstyle.h"
#include "items/startup.h"
#include "items/taxiname.h"
#include "items/taxiway.h"
#include "support/testmain.h"
#include "utility/bezier.h"

#include <QGeoShape>
#include <QTextDocument>

#include <functional>
#include <memory>

using Coordinates = QList<QGeoCoordinate>;

namespace {

const QGeoCoordinate A(45.0, 1.0);
const QGeoCoordinate B(45.001, 1.002);
const QGeoCoordinate C(45.003, 1.001);
const QGeoCoordinate K(45.002, 1.004); // a control point
// Default-constructed, so isValid() is false: this is how a node without a control point is given.
const QGeoCoordinate NoControl;

// A node list: each node with its control point, invalid for a plain node.
struct Node
{
    QGeoCoordinate at;
    // Shapes the edge that leaves this node, not the one that arrives at it. An empty {} in a node
    // list gives an invalid coordinate, hence a straight edge.
    QGeoCoordinate control;
};
using Nodes = QList<Node>;

// Fills a path item in the order the tests rely on: nodes, then the closed flag, then the bounding
// box, which is worked out once when the last node is in.
template<typename T>
void addNodes(T& item, const Nodes& nodes, bool closed)
{
    for (const Node& node : nodes)
        item.addNode(node.at, node.control);
    if (closed)
        item.setClosed();
    item.updateBounding();
}

// The curved edge computed here from the curve formula, t = 1/7 ... 6/7.
Coordinates curve(const QGeoCoordinate& from, const QGeoCoordinate& control, const QGeoCoordinate& to)
{
    Coordinates points;
    // Gives the six inner points alone, which cut the edge into seven parts. The end points are
    // left to the caller, so that joined edges do not repeat a node.
    for (int k = 1; k <= 6; ++k) {
        const double t = k / 7.0;
        points << QGeoCoordinate(Bezier::quadratic(from.latitude(), control.latitude(), to.latitude(), t),
                                 Bezier::quadratic(from.longitude(), control.longitude(), to.longitude(), t));
    }
    return points;
}

// A variant that holds another type turns into an invalid coordinate, so a wrong element fails the
// comparison instead of being skipped.
Coordinates coordinates(const QVariantList& list)
{
    Coordinates result;
    for (const QVariant& v : list)
        result << v.value<QGeoCoordinate>();
    return result;
}

// Lets the HTML be parsed as a text view would: tags vanish and entities turn back into
// characters, so "&lt;b&gt;" is read as "<b>".
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Streams the item through its pointer operator, the form that readBack() takes in again.
template<typename T>
QByteArray bytesOf(const T* item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << item;
    return bytes;
}

// The stream operator creates the item and the caller becomes its owner. With a status pointer the
// stream's state is handed back for the test to judge; without one the record must read cleanly
// and to its last byte.
template<typename T>
std::unique_ptr<T> readBack(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    T* item = nullptr;
    in >> item;
    // The checks sit in a lambda because QCOMPARE and QVERIFY leave by a plain return, which a
    // function with a return value does not allow.
    if (status != nullptr)
        *status = in.status();
    else
        [&] { QCOMPARE(in.status(), QDataStream::Ok); QVERIFY(in.atEnd()); }();
    return std::unique_ptr<T>(item);
}

// The path part as Qt's shape writer lays it out, built field by field.
QByteArray pathPartBytes(const Coordinates& nodes, bool closed, int controlIndex, const QGeoCoordinate& control)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A type tag, the line width as a double, then the number of nodes in 64 bits. A coordinate
    // follows as three doubles, the altitude included even when it is not set.
    out << quint32(QGeoShape::PathType) << 0.0 << qint64(nodes.size());
    for (const QGeoCoordinate& c : nodes)
        out << c.latitude() << c.longitude() << c.altitude();
    out << qint8(closed ? 1 : 0);
    // The control points are a hash from node index to coordinate, streamed as a 32-bit count and
    // then key and value. This helper writes one entry at most, which spares it the question of
    // hash order.
    out << quint32(control.isValid() ? 1 : 0);
    if (control.isValid())
        out << qint32(controlIndex) << control.latitude() << control.longitude() << control.altitude();
    return bytes;
}

// The expected values of the style roles for one row. Without a line or a light the remaining
// fields still hold values: black at width 2.0 for the line and white for the light.
struct Style
{
    bool unknown;
    bool hasLine;
    double width; // as the role gives it
    bool dashed;
    QVariantList pattern;
    QString lineColor;
    bool hasLight;
    QString lightColor;
};

// Builds a two-node line and adds the codes in turn. readStyleAfter is the number of codes added
// before the style is read once; -1 leaves it unread. This lets a test compare a style built early
// with one built late.
std::unique_ptr<Paintlight> paintlight(const QList<int>& codes, int readStyleAfter = -1)
{
    auto line = std::make_unique<Paintlight>();
    line->addNode(A, NoControl);
    line->addNode(B, NoControl);
    for (int i = 0; i < codes.size(); ++i) {
        if (i == readStyleAfter)
            line->style();
        line->addCode(codes.at(i));
    }
    return line;
}

} // namespace

// Needed for these types to travel through QTest columns and QFETCH. It stands outside the unnamed
// namespace because the macro specialises a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(Nodes)
Q_DECLARE_METATYPE(Style)

class TestGroundItems : public QObject
{
    Q_OBJECT

private slots:
    void polyline_data()
    {
        QTest::addColumn<Nodes>("nodes");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<Coordinates>("expected");
        QTest::newRow("open plain chain") << Nodes{{A, {}}, {B, {}}, {C, {}}} << false << Coordinates{A, B, C};
        QTest::newRow("closed plain chain") << Nodes{{A, {}}, {B, {}}, {C, {}}} << true << Coordinates{A, B, C, A};
        // The control on B bends the edge from B to C, so the curve points stand between those two
        // nodes.
        QTest::newRow("curved node inside") << Nodes{{A, {}}, {B, K}, {C, {}}} << false
                                            << (Coordinates{A, B} + curve(B, K, C) + Coordinates{C});
        QTest::newRow("curved first node, closed") << Nodes{{A, K}, {B, {}}, {C, {}}} << true
                                                   << (Coordinates{A} + curve(A, K, B) + Coordinates{B, C, A});
        // The last node of an open chain has no edge leaving it, so its control draws nothing. In
        // the closed row below the same control bends the edge back to A.
        QTest::newRow("curved end of an open chain") << Nodes{{A, {}}, {B, {}}, {C, K}} << false << Coordinates{A, B, C};
        QTest::newRow("curved end of a closed chain") << Nodes{{A, {}}, {B, {}}, {C, K}} << true
                                                      << (Coordinates{A, B, C} + curve(C, K, A) + Coordinates{A});
        // The edge from B to the second B has no length. It gets no curve points despite the
        // control, but both nodes stay in the line.
        QTest::newRow("curved node before an equal coordinate")
            << Nodes{{A, {}}, {B, K}, {B, {}}, {C, {}}} << false << Coordinates{A, B, B, C};
        QTest::newRow("default control is no control") << Nodes{{A, {}}, {B, NoControl}, {C, {}}} << true
                                                       << Coordinates{A, B, C, A};
        // Latitude 95 is out of range. The node goes, and its control must not slip to a
        // neighbour: the edge from B to C stays straight.
        QTest::newRow("invalid node dropped with its control")
            << Nodes{{A, {}}, {B, {}}, {QGeoCoordinate(95.0, 1.0), K}, {C, {}}} << false << Coordinates{A, B, C};
        // Closing repeats the first node, so one node gives two equal points; its control bends
        // nothing, as the edge has no length.
        QTest::newRow("one node, closed") << Nodes{{A, K}} << true << Coordinates{A, A};
        // With no nodes the closed flag has nothing to repeat, and the line stays empty.
        QTest::newRow("no node") << Nodes{} << true << Coordinates{};
    }

    void polyline()
    {
        QFETCH(Nodes, nodes);
        QFETCH(bool, closed);
        QFETCH(Coordinates, expected);
        Boundary boundary;
        addNodes(boundary, nodes, closed);
        // This first read fixes the line. It comes after addNodes(), because later changes to the
        // path are not picked up.
        const QVariantList first = boundary.polyline();
        QCOMPARE(coordinates(first), expected);
        QCOMPARE(boundary.data(Boundary::Polyline).toList(), first);
        // Built once: a node added later does not show.
        const qsizetype size = boundary.path().size();
        // The path grows by one, so the node was accepted; the unchanged line below is therefore
        // the kept one and not a sign of a refused node.
        boundary.addNode(K, K);
        QCOMPARE(boundary.path().size(), size + 1);
        QCOMPARE(boundary.polyline(), first);
    }

    void curvedEdgeIsTheQuadraticPath()
    {
        Taxiway taxiway(1);
        addNodes(taxiway, {{A, K}, {C, {}}}, false);
        const QVariantList points = taxiway.polyline();
        // Two nodes and six curve points between them. The edge is compared with
        // Bezier::quadraticPath() here, while polyline() uses the points that curve() works out
        // one by one.
        QCOMPARE(points.size(), 2 + 6);
        QCOMPARE(points.mid(1, 6), Bezier::quadraticPath(6, A, K, C));
    }

    void controlsAndBounding()
    {
        Boundary boundary;
        QVERIFY(!boundary.bounding().isValid()); // no nodes
        addNodes(boundary, {{A, {}}, {B, NoControl}, {C, K}}, false);
        // Controls are keyed by the node's index in the path, so C is 2. B was given an invalid
        // control and has no entry.
        QCOMPARE(boundary.controls(), (QHash<int, QGeoCoordinate>{{2, K}}));
        // Taken as a node this would have been index 3. An invalid coordinate must leave both the
        // path and the hash as they were, or later indices would no longer match.
        boundary.addNode(QGeoCoordinate(), K); // dropped by the path, control and all
        QCOMPARE(boundary.controls(), (QHash<int, QGeoCoordinate>{{2, K}}));
        QCOMPARE(boundary.bounding(), QGeoPath({A, B, C}).boundingGeoRectangle());
        QCOMPARE(boundary.uid(), QString("NOUID"));
        // A taxiway differs from the other path items here: its uid is empty instead of "NOUID".
        QCOMPARE(Taxiway(1).uid(), QString());
        QCOMPARE(Paintlight().uid(), QString("NOUID"));
        QCOMPARE(Paintlight().minzoom(), 12.0);
        QCOMPARE(Taxiway(1).minzoomDetails(), 12.0);
        QCOMPARE(boundary.minzoom(), 10.0);
        QCOMPARE(boundary.search(), QString("nosearch"));
        QCOMPARE(boundary.itemType(), -1);
    }

    void taxiwaySurface_data()
    {
        // surface is what the constructor gets, stored what the role gives back, and color the
        // name shown for it.
        QTest::addColumn<int>("surface");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("asphalt") << 1 << 1 << "asphalt" << false;
        QTest::newRow("concrete") << 2 << 2 << "concrete" << false;
        QTest::newRow("snow") << 14 << 14 << "snow" << false;
        // The number is kept as given although it names no surface; just the colour falls back to
        // asphalt.
        QTest::newRow("not a surface") << 25 << 25 << "asphalt" << true;
        // The surface is held in a signed byte, so 300 is cut to 127, and that is unknown in turn.
        QTest::newRow("clamped") << 300 << 127 << "asphalt" << true;
    }

    void taxiwaySurface()
    {
        QFETCH(int, surface);
        QFETCH(int, stored);
        QFETCH(QString, color);
        QFETCH(bool, unknown);
        // The constructor logs this warning, so the expectation has to be set before the taxiway
        // is made. An expected message that does not come fails the test as well.
        if (surface > 127)
            QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too big)!");
        const Taxiway taxiway(surface);
        QCOMPARE(taxiway.data(Taxiway::Surface), QVariant(stored));
        // Each row's code is new to this process, so its first read warns.
        if (unknown)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unknown surface type"));
        // Read twice, because the warning belongs to the first read of a code: the colour must be
        // the same with and without it.
        QCOMPARE(taxiway.data(Taxiway::Color).toString(), color);
        QCOMPARE(taxiway.data(Taxiway::Color).toString(), color);
    }

    void style_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("readStyleAfter");
        QTest::addColumn<Style>("style");
        const QVariantList solid{-1};
        const QVariantList dash33{3, 3};
        const QVariantList dash36{3, 6};
        const QString yellow = "#eaea00";
        const QString white = "#ffffff";
        const QString black = "#000000";
        // The common case, a known line with no light. The dashed flag follows from the pattern:
        // anything but {-1} counts as dashed, so dash33 gives true.
        auto line = [&](const QString& colour, double width = 1.0, const QVariantList& pattern = {-1}) {
            return Style{false, true, width, pattern != QVariantList{-1}, pattern, colour, false, white};
        };
        QTest::newRow("solid yellow") << QList<int>{1, 0} << -1 << line(yellow);
        QTest::newRow("108 is a line code") << QList<int>{108, 0} << -1 << line(yellow);
        // Two codes in one row: 4 gives the dashed yellow line, and 102 adds the blue lights
        // without changing it.
        QTest::newRow("dashed yellow with blue lights")
            << QList<int>{4, 102} << -1 << Style{false, true, 1.0, true, dash33, yellow, true, "#00bfff"};
        QTest::newRow("wide yellow") << QList<int>{3, 0} << -1 << line(yellow, 2.0);
        QTest::newRow("sparse dashes") << QList<int>{58, 0} << -1 << line(yellow, 1.0, dash36);
        QTest::newRow("solid white") << QList<int>{70, 0} << -1 << line("#f5f5f5");
        QTest::newRow("dashed white") << QList<int>{22, 0} << -1 << line("#f5f5f5", 1.0, dash33);
        QTest::newRow("purple") << QList<int>{32, 0} << -1 << line("#944ca7");
        QTest::newRow("red") << QList<int>{90, 0} << -1 << line("#a74c4c");
        QTest::newRow("blue") << QList<int>{91, 0} << -1 << line("#4c64a7");
        QTest::newRow("dashed teal") << QList<int>{42, 0} << -1 << line("#2db4be", 1.0, dash33);
        QTest::newRow("green") << QList<int>{92, 0} << -1 << line("#15b372");
        // Code 0 draws no line, so the line fields keep the values of an empty style, and the
        // light code fills in just the light.
        QTest::newRow("green lights only")
            << QList<int>{0, 105} << -1 << Style{false, false, 2.0, false, solid, black, true, "#32cd32"};
        QTest::newRow("magenta lights")
            << QList<int>{0, 104} << -1 << Style{false, false, 2.0, false, solid, black, true, "#ff00ff"};
        QTest::newRow("pink lights")
            << QList<int>{0, 107} << -1 << Style{false, false, 2.0, false, solid, black, true, "#ff1493"};
        QTest::newRow("unknown 15")
            << QList<int>{15, 0} << -1 << Style{true, false, 2.0, false, solid, black, false, white};
        QTest::newRow("unknown 109")
            << QList<int>{109, 0} << -1 << Style{true, false, 2.0, false, solid, black, false, white};
        // Code 1 draws the yellow line and -5 is not known. The unknown flag goes up, but the line
        // already set is kept.
        Style kept = line(yellow);
        kept.unknown = true;
        QTest::newRow("negative light code keeps the line") << QList<int>{1, -5} << -1 << kept;
        // Codes are laid over each other: 1 alone gives a solid line, yet after 2 the dashes stay.
        // The next row reads the style between the two codes and must come to the same result.
        QTest::newRow("2 then 1, built late") << QList<int>{2, 1} << -1 << line(yellow, 1.0, dash33);
        QTest::newRow("2 then 1, built between") << QList<int>{2, 1} << 1 << line(yellow, 1.0, dash33);
        // Reading after two codes builds the white line of code 20; the third code then goes
        // straight onto that style.
        QTest::newRow("third code on the built style")
            << QList<int>{20, 0, 102} << 2 << Style{false, true, 1.0, false, solid, "#f5f5f5", true, "#00bfff"};
        // Nothing has read the style yet. The item has room for two codes, so the third one makes
        // it build the style from 3 and 0 first, and then adds the green lights of 101.
        QTest::newRow("third code builds the style")
            << QList<int>{3, 0, 101} << -1 << Style{false, true, 2.0, false, solid, yellow, true, "#32cd32"};
    }

    void style()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, readStyleAfter);
        QFETCH(Style, style);
        const auto line = paintlight(codes, readStyleAfter);
        QCOMPARE(line->data(Paintlight::Unknown).toBool(), style.unknown);
        QCOMPARE(line->data(Paintlight::HasLine).toBool(), style.hasLine);
        QCOMPARE(line->data(Paintlight::LineWidth).toDouble(), style.width);
        QCOMPARE(line->data(Paintlight::DashedLine).toBool(), style.dashed);
        QCOMPARE(line->data(Paintlight::LinePattern).toList(), style.pattern);
        QCOMPARE(line->data(Paintlight::LineColor).value<QColor>().name(), style.lineColor);
        QCOMPARE(line->data(Paintlight::HasLight).toBool(), style.hasLight);
        QCOMPARE(line->data(Paintlight::LightColor).value<QColor>().name(), style.lightColor);
        // Stays at two for the rows with three codes as well.
        QCOMPARE(line->codeCount(), 2);
    }

    // The last two codes are packed into 16 bits, the earlier one in the high byte: 4 and 102 are
    // 0x04 and 0x66, together 0x0466.
    void codesAreRecordedUntilRead_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("line only") << QList<int>{15, 0} << 0x0F00 << "Unknown paintlight code 15|0";
        QTest::newRow("line and light") << QList<int>{4, 102} << 0x0466 << "Unknown paintlight code 4|102";
        // A negative code fills only its own byte: the line code stays.
        QTest::newRow("negative light code") << QList<int>{1, -5} << 0x01FB << "Unknown paintlight code 1|251";
        // As a byte -1 is 0xFF, and the text shows the bytes without a sign, hence 255.
        QTest::newRow("negative line code") << QList<int>{-1, 0} << 0xFF00 << "Unknown paintlight code 255|0";
        // 300 does not fit a signed byte and becomes 127, or 0x7F.
        QTest::newRow("clamped") << QList<int>{300, 1} << 0x7F01 << "Unknown paintlight code 127|1";
        QTest::newRow("three codes keep the last two") << QList<int>{1, 2, 3} << 0x0203 << "Unknown paintlight code 2|3";
    }

    void codesAreRecordedUntilRead()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, stored);
        QFETCH(QString, text);
        // The warning comes while the code is added, so it is announced before paintlight() runs.
        if (codes.first() > 127)
            QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too big)!");
        const auto line = paintlight(codes);
        // Both sides are cast to 16 bits without a sign, so that a value such as 0xFF00 compares
        // the same whatever the sign of the getter's type.
        QCOMPARE(quint16(line->codes()), quint16(stored));
        QCOMPARE(line->codeCount(), 2);
        // Two codes are just recorded. A third one forces the style to be built, so hasStyle() is
        // true then without a read.
        QCOMPARE(line->hasStyle(), codes.size() > 2);
        QCOMPARE(line->data(Paintlight::UnknownString).toString(), text);
        QCOMPARE(line->hasStyle(), codes.size() > 2); // that role reads no style
    }

    void unknownCodeLogsOneDebugLine()
    {
        PaintlightStyle style;
        QTest::ignoreMessage(QtDebugMsg, "Unknown paintlight type 15");
        // Called on a bare style, with no item around it, so the message and the flag can be
        // checked for one code at a time.
        Paintlight::applyCode(&style, 15);
        QTest::ignoreMessage(QtDebugMsg, "Unknown paintlight type -3");
        Paintlight::applyCode(&style, -3);
        // The flag is still up after two unknown codes.
        QVERIFY(style.unknown);
        Paintlight::applyCode(&style, 0); // nothing, not even a line
        QVERIFY(!style.hasLine);
    }

    void pathRecords()
    {
        Boundary boundary;
        addNodes(boundary, {{A, {}}, {B, K}, {C, {}}}, true);
        const QByteArray bytes = bytesOf(&boundary);
        // Qt's shape form: type, width, 64-bit count, coordinates; then the flag and the hash.
        QCOMPARE(bytes, pathPartBytes({A, B, C}, true, 1, K));
        const auto back = readBack<Boundary>(bytes);
        QCOMPARE(back->path().path(), boundary.path().path());
        QCOMPARE(back->controls(), boundary.controls());
        QVERIFY(back->isClosed());
        QCOMPARE(back->bounding(), boundary.bounding());
        QCOMPARE(back->polyline(), boundary.polyline());
        // The reader takes exactly what the writer gives.
        QCOMPARE(bytesOf(back.get()), bytes);

        // A negative surface shows that the byte is read back with its sign: -7 is written as 0xF9
        // and must not return as 249.
        Taxiway taxiway(-7);
        addNodes(taxiway, {{A, K}, {C, {}}}, false);
        const QByteArray taxiwayBytes = bytesOf(&taxiway);
        // A taxiway's record is one surface byte followed by the same path part as a boundary's.
        // The control is on the first node here, so its index is 0.
        QCOMPARE(taxiwayBytes, QByteArray(1, char(-7)) + pathPartBytes({A, C}, false, 0, K));
        const auto taxiwayBack = readBack<Taxiway>(taxiwayBytes);
        QCOMPARE(taxiwayBack->surface(), -7);
        QVERIFY(!taxiwayBack->isClosed());
        QCOMPARE(taxiwayBack->polyline(), taxiway.polyline());
        QCOMPARE(bytesOf(taxiwayBack.get()), taxiwayBytes);
    }

    void paintlightRecord_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("line and light") << QList<int>{4, 102};
        // Shorter lists than two are stored as well; the record has room for both codes in any
        // case.
        QTest::newRow("one code") << QList<int>{3};
        QTest::newRow("negative code") << QList<int>{1, -5};
        QTest::newRow("none") << QList<int>{};
    }

    void paintlightRecord()
    {
        QFETCH(QList<int>, codes);
        const auto line = paintlight(codes);
        line->setClosed();
        line->updateBounding();
        const QByteArray bytes = bytesOf(line.get());
        // The record starts with the two code bytes, high byte first: codes 4 and 102 give 0x04,
        // 0x66.
        QCOMPARE(bytes.left(2), QByteArray(1, char(quint16(line->codes()) >> 8)) + char(line->codes() & 0xFF));
        const auto back = readBack<Paintlight>(bytes);
        QCOMPARE(back->codes(), line->codes());
        // Two even for the rows with one code or none, since the record carries both bytes and the
        // reader cannot tell an unset one from code 0.
        QCOMPARE(back->codeCount(), 2);
        // Reading a record does not build the style. That is left to the first role that needs it,
        // so this check must come before the loop over the roles.
        QVERIFY(!back->hasStyle());
        QVERIFY(back->isClosed());
        QCOMPARE(back->bounding(), line->bounding());
        QCOMPARE(bytesOf(back.get()), bytes);
        // The style roles have consecutive numbers, so the loop covers the whole range from
        // Unknown to LightColor.
        for (int role = Paintlight::Unknown; role <= Paintlight::LightColor; ++role)
            QCOMPARE(back->data(role), line->data(role));
    }

    void damagedPathRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        // A record's start with one good coordinate after the count, whatever the count says.
        auto head = [](quint32 type, qint64 count) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << type << 0.0 << count << 45.0 << 1.0 << 0.0;
            return bytes;
        };
        // The count is the largest 64-bit value. The reader has to stop where the data ends and
        // must not reserve memory by the count.
        QTest::newRow("count far beyond the data") << head(QGeoShape::PathType, Q_INT64_C(0x7FFFFFFFFFFFFFFF))
                                                   << int(QDataStream::ReadPastEnd);
        // A negative count and a wrong shape type are seen before the nodes are read, so they are
        // reported as corrupt data, not as a short record.
        QTest::newRow("negative count") << head(QGeoShape::PathType, -1) << int(QDataStream::ReadCorruptData);
        QTest::newRow("not a path") << head(QGeoShape::PolygonType, 1) << int(QDataStream::ReadCorruptData);
        QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd);
    }

    void damagedPathRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QDataStream::Status read = QDataStream::Ok;
        const auto boundary = readBack<Boundary>(bytes, &read);
        QCOMPARE(int(read), status);
        // The reader hands back an item even after an error, and the caller still owns it. That
        // item must be empty: the good coordinate in front of the damage is not kept either.
        QVERIFY(boundary != nullptr);
        QCOMPARE(boundary->path().size(), 0);
        QVERIFY(boundary->polyline().isEmpty());
    }

    // Every record cut short ends in a stream error, never in an abort.
    void cutOffRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        // One record of each kind, with controls and a closed path where the kind has them, so
        // that the cuts fall into those parts too.
        Boundary boundary;
        addNodes(boundary, {{A, {}}, {B, K}, {C, {}}}, true);
        Taxiway taxiway(2);
        addNodes(taxiway, {{A, {}}, {B, K}}, false);
        const auto line = paintlight({4, 102});
        const Startup startup(Startup::Gate, 6, A, "A12", 91.5f);
        const Taxiname taxiname(A, Taxiname::OneWay, 'D', "A", 12.0);
        QTest::newRow("boundary") << bytesOf(&boundary) << "boundary";
        QTest::newRow("taxiway") << bytesOf(&taxiway) << "taxiway";
        QTest::newRow("paintlight") << bytesOf(line.get()) << "paintlight";
        QTest::newRow("startup") << bytesOf(&startup) << "startup";
        QTest::newRow("taxiname") << bytesOf(&taxiname) << "taxiname";
    }

    void cutOffRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        // Picks the reader by name and gives back just the stream's status; the item read is
        // destroyed at once.
        const std::function<QDataStream::Status(const QByteArray&)> read = [&](const QByteArray& part) {
            QDataStream::Status status = QDataStream::Ok;
            if (kind == "boundary")
                readBack<Boundary>(part, &status);
            else if (kind == "taxiway")
                readBack<Taxiway>(part, &status);
            else if (kind == "paintlight")
                readBack<Paintlight>(part, &status);
            else if (kind == "startup")
                readBack<Startup>(part, &status);
            else
                readBack<Taxiname>(part, &status);
            return status;
        };
        // The whole record must read well first, so that an error further down comes from the cut
        // and not from the record.
        QCOMPARE(read(bytes), QDataStream::Ok);
        // Cuts at all lengths from 0 to one byte short of the whole, so fields are also broken in
        // the middle. The message names the length that failed.
        for (qsizetype length = 0; length < bytes.size(); ++length)
            QVERIFY2(read(bytes.left(length)) != QDataStream::Ok, qPrintable(QString::number(length)));
    }

    void startupWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("type");
        QTest::newRow("gate") << "gate" << 1;
        QTest::newRow("hangar") << "hangar" << 2;
        QTest::newRow("misc") << "misc" << 3;
        QTest::newRow("tie_down") << "tie_down" << 4;
        // The words are matched exactly: a capital letter, or a hyphen in place of the underscore,
        // gives type 0 and a warning.
        QTest::newRow("capital") << "Gate" << 0;
        QTest::newRow("hyphen") << "tie-down" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void startupWords()
    {
        QFETCH(QString, word);
        QFETCH(int, type);
        // The warning quotes the word, and for an empty word it shows an empty pair of quotes.
        if (type == 0)
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Unknown startup type \"" + word + "\""));
        QCOMPARE(Startup::typeFromString(word), type);
    }

    void startupAirplanes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("airplanes");
        QTest::addColumn<QString>("display");
        // One bit stands for each word: heavy is 2 and jets 4, so the two make 6.
        QTest::newRow("heavy and jets") << "heavy|jets" << 6 << "Heavy, Jet";
        // 2 + 4 + 8 + 16 + 32 = 62.
        QTest::newRow("all five") << "heavy|jets|turboprops|props|helos" << 62
                                  << "Heavy, Jet, Turboprop, Propeller, Helicopter";
        // The word fighters has no bit and is passed over: 4 + 8 + 16 + 32 = 60.
        QTest::newRow("as the file writes them") << "jets|turboprops|props|helos|fighters" << 60
                                                 << "Jet, Turboprop, Propeller, Helicopter";
        // The word props is contained in turboprops. The result must be 8 and not 8 + 16 = 24, so
        // whole words have to be compared.
        QTest::newRow("turboprops alone") << "turboprops" << 8 << "Turboprop";
        // The display follows the order of the bits, not that of the text.
        QTest::newRow("props before turboprops") << "props|turboprops" << 24 << "Turboprop, Propeller";
        QTest::newRow("props alone") << "props" << 16 << "Propeller";
        QTest::newRow("helos alone") << "helos" << 32 << "Helicopter";
        QTest::newRow("fighters only") << "fighters" << 0 << "Unknown airplanes";
        QTest::newRow("empty") << "" << 0 << "Unknown airplanes";
    }

    void startupAirplanes()
    {
        QFETCH(QString, text);
        QFETCH(int, airplanes);
        QFETCH(QString, display);
        QCOMPARE(Startup::airplanesFromString(text), airplanes);
        QCOMPARE(Startup::airplanesString(airplanes), display);
    }

    void startupTexts()
    {
        // Bit 1 is set but has no name, which gives an empty text; the words "Unknown airplanes"
        // are kept for the value 0.
        QCOMPARE(Startup::airplanesString(1), QString()); // a bit no word sets
        QCOMPARE(Startup::typeString(3), QString("Misc."));
        QCOMPARE(Startup::typeString(4), QString("Tie-down"));
        // Types run from 1 to 4, so 0 and 5 test the values just outside both ends.
        QCOMPARE(Startup::typeString(0), QString("Unknown startup type"));
        QCOMPARE(Startup::typeString(5), QString("Unknown startup type"));
        const Startup startup(Startup::Hangar, 32, A, "H1", 10.0f);
        QCOMPARE(startup.uid(), QString("NOUID"));
        QCOMPARE(startup.minzoom(), 14.0);
        QCOMPARE(startup.bounding(), QGeoRectangle(A, 0.001, 0.001));
        QCOMPARE(startup.summaryHtml(),
                 "<body><h1>Startup location H1</h1><p><b>Type</b>: Hangar<br/><b>Airplanes</b>: Helicopter<br/>"
                 "<b>Position</b>: " + A.toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere) + "</p></body>");
        // A type of 200 is cut to 127 as it enters a signed byte, with the same warning as a
        // surface out of range.
        QTest::ignoreMessage(QtWarningMsg, "Check int8_t failed (too big)!");
        QCOMPARE(Startup(200, 0, A, "X", 0.0f).type(), 127);
    }

    void namesShowAsText()
    {
        // A name made of characters that mean something in HTML. Unescaped, it would start bold
        // text and vanish from what the reader sees.
        const QString name = "<b>&";
        const Startup startup(Startup::Gate, 4, A, name, 0.0f);
        const QString html = startup.data(Startup::Tooltip).toString();
        // Two checks belong together: the raw name must not occur in the HTML, and the parsed text
        // must show it again unchanged.
        QVERIFY2(!html.contains(name), qPrintable(html));
        QVERIFY2(plainText(html).startsWith("Startup location " + name), qPrintable(plainText(html)));

        // The wingspan is a single character, yet it goes into the same HTML and needs the same
        // escaping.
        const Taxiname taxiname(A, Taxiname::TwoWay, '<', name, 0.0);
        const QString label = taxiname.data(Taxiname::Tooltip).toString();
        QVERIFY2(!label.contains(name), qPrintable(label));
        QVERIFY(plainText(label).contains("Name: " + name));
        QVERIFY(plainText(label).contains("Wingspan: <"));
    }

    void taxinameTexts_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("text");
        QTest::newRow("one-way") << int(Taxiname::OneWay) << "One-way";
        QTest::newRow("two-way") << int(Taxiname::TwoWay) << "Two-way";
        // A direction beyond the two known ones gives an empty text, and the summary then has
        // nothing after the label.
        QTest::newRow("other") << 2 << "";
    }

    void taxinameTexts()
    {
        QFETCH(int, direction);
        QFETCH(QString, text);
        const Taxiname taxiname(A, direction, 'D', "A", 45.0);
        QCOMPARE(taxiname.directionString(), text);
        // The number itself is kept, even when it has no text.
        QCOMPARE(taxiname.direction(), direction);
        QCOMPARE(taxiname.summaryHtml(), "<body><h1>Taxiway</h1><p><b>Name</b>: A<br/><b>Direction</b>: " + text +
                                             "<br/><b>Wingspan</b>: D</p></body>");
        QCOMPARE(taxiname.uid(), QString("NOUID"));
        QCOMPARE(taxiname.bounding(), QGeoRectangle(A, 0.001, 0.001));
    }

    void pointRecords()
    {
        // The altitude is set so that the third double of the coordinate is tested as well.
        const QGeoCoordinate at(45.5, -1.25, 12.0);
        const Startup startup(Startup::TieDown, 6, at, "Stand 7", 123.4f);
        const QByteArray bytes = bytesOf(&startup);
        // The coordinate takes 24 bytes, the heading as a double 8 and the length of the name 4,
        // which leaves 2 for type and airplanes. The seven characters add two bytes each, 52 in
        // all.
        QCOMPARE(bytes.size(), 38 + 2 * 7);
        const auto back = readBack<Startup>(bytes);
        QCOMPARE(back->type(), int(Startup::TieDown));
        QCOMPARE(back->airplanes(), 6);
        QCOMPARE(back->coordinate(), at);
        QCOMPARE(back->heading(), 123.4f); // exact through the double
        QCOMPARE(back->name(), QString("Stand 7"));

        const Taxiname taxiname(at, Taxiname::OneWay, 'E', "Alpha", 271.25);
        const QByteArray nameBytes = bytesOf(&taxiname);
        // Coordinate 24, heading 8, direction 4, wingspan 2, length of the name 4, and two bytes
        // for each of the five characters: 52 in all.
        QCOMPARE(nameBytes.size(), 24 + 8 + 4 + 2 + 4 + 2 * 5);
        const auto nameBack = readBack<Taxiname>(nameBytes);
        QCOMPARE(nameBack->coordinate(), at);
        QCOMPARE(nameBack->heading(), 271.25);
        QCOMPARE(nameBack->direction(), int(Taxiname::OneWay));
        QCOMPARE(nameBack->wingspan(), QChar('E'));
        QCOMPARE(nameBack->name(), QString("Alpha"));
    }

    void pointRoleValues()
    {
        const Startup startup(Startup::Gate, 4, A, "B7", 90.5f);
        QCOMPARE(startup.data(Startup::Position).value<QGeoCoordinate>(), A);
        // The type inside the variant is checked too: a startup's heading is a float, while a
        // taxiway name's is a double.
        QCOMPARE(startup.data(Startup::Heading).metaType(), QMetaType::fromType<float>());
        QCOMPARE(startup.data(Startup::Heading).toFloat(), 90.5f);
        QCOMPARE(startup.data(Startup::Code), QVariant("B7"));
        const Taxiname taxiname(A, Taxiname::TwoWay, 'D', "A", 45.5);
        QCOMPARE(taxiname.data(Taxiname::Position).value<QGeoCoordinate>(), A);
        QCOMPARE(taxiname.data(Taxiname::Heading).metaType(), QMetaType::fromType<double>());
        QCOMPARE(taxiname.data(Taxiname::Direction).metaType(), QMetaType::fromType<int>());
        QCOMPARE(taxiname.data(Taxiname::Direction).toInt(), 1);
        QCOMPARE(taxiname.data(Taxiname::Name), QVariant("A"));
        // The number after the last role gives an invalid variant, not a value of some other role.
        QVERIFY(!taxiname.data(Taxiname::Tooltip + 1).isValid()); // no wingspan role
        // The roles common to all items are answered as well, next to the item's own.
        QCOMPARE(taxiname.data(BaseItem::UID), QVariant("NOUID"));
    }

    void roleTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("name");
        // Numbers and names are written out here instead of using the enums, so that a role which
        // moves or is renamed fails a row. The numbers of a kind are consecutive: 0x80FFFF is
        // followed by 0x810000.
        const QList<std::tuple<const char*, int, const char*>> rows = {
            {"Boundary", 0x20FFFF, "role_polyline"},
            {"Taxiway", 0x80FFFF, "role_surface"},
            {"Taxiway", 0x810000, "role_polyline"},
            {"Taxiway", 0x810001, "role_color"},
            {"Paintlight", 0xB0FFFF, "role_polyline"},
            {"Paintlight", 0xB10000, "role_unknown"},
            {"Paintlight", 0xB10001, "role_unknownstring"},
            {"Paintlight", 0xB10002, "role_hasline"},
            {"Paintlight", 0xB10003, "role_linewidth"},
            {"Paintlight", 0xB10004, "role_dashedline"},
            {"Paintlight", 0xB10005, "role_linepattern"},
            {"Paintlight", 0xB10006, "role_linecolor"},
            {"Paintlight", 0xB10007, "role_haslight"},
            {"Paintlight", 0xB10008, "role_lightcolor"},
            {"Startup", 0xC0FFFF, "role_position"},
            {"Startup", 0xC10000, "role_heading"},
            {"Startup", 0xC10001, "role_code"},
            {"Startup", 0xC10002, "role_tooltip"},
            {"Taxiname", 0x90FFFF, "role_position"},
            {"Taxiname", 0x910000, "role_heading"},
            {"Taxiname", 0x910001, "role_direction"},
            {"Taxiname", 0x910002, "role_name"},
            {"Taxiname", 0x910003, "role_tooltip"},
        };
        // The kind is part of the row's name, since kinds share role names such as role_polyline.
        for (const auto& [kind, role, name] : rows)
            QTest::addRow("%s %s", kind, name) << QString(kind) << role << QByteArray(name);
    }

    void roleTable()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QByteArray, name);
        // Pairs a class's role names with the number of roles it adds to the common ones. A new
        // role needs a higher number here and a row above.
        const QHash<QString, std::pair<QHash<int, QByteArray>, int>> classes = {
            {"Boundary", {Boundary::roleNames(), 1}},
            {"Taxiway", {Taxiway::roleNames(), 3}},
            {"Paintlight", {Paintlight::roleNames(), 10}},
            {"Startup", {Startup::roleNames(), 4}},
            {"Taxiname", {Taxiname::roleNames(), 5}},
        };
        // value() returns a temporary pair; the reference keeps it alive to the end of the
        // function, so names and own stay valid.
        const auto& [names, own] = classes.value(kind);
        QCOMPARE(names.value(role), name);
        const QHash<int, QByteArray> common = BaseItem::roleNames();
        // An own role that took the number of a common one would replace it in the hash and make
        // the size too small.
        QCOMPARE(names.size(), common.size() + own);
        for (auto it = common.cbegin(); it != common.cend(); ++it)
            QCOMPARE(names.value(it.key()), it.value());
    }
};

// The macro stands in for a main function, and the moc output below supplies what Q_OBJECT
// declares.
NAVQUILL_TEST_MAIN(TestGroundItems)
#include "tst_grounditems.moc"
