/*
 * Renders the export templates for a plan built in memory and compares the text with golden files,
 * then parses the GPX and KML output and imports an FMS file again. init() clears the settings and
 * builds the rich plan before each test. Tests that depend on a setting, an airplane or other
 * waypoints change that first and then build their own plan in place of the first one. Most checks
 * go through render(); the tests of the written bytes and of the round trip use an Exporter,
 * because encoding and files matter there.
 */
#include "flightplan/document.h"
#include "flightplan/exporter.h"
#include "support/golden.h"
#include "support/richplan.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

// What every export template writes, byte for byte, and the XML outputs
// read back as their readers would.
class TestExportTemplates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RichPlan> m_rich;

    // Refers into m_rich, so a reference kept across makeRich() or makePlan() would dangle.
    Flightplan& plan() { return m_rich->plan(); }

    void makeRich()
    {
        // Destroys the old plan before the new one is constructed; assignment alone would let both
        // exist for a moment.
        m_rich.reset();
        m_rich = std::make_unique<RichPlan>();
        m_rich->build();
    }

    // Builds the plan from the listed uids only, such as "LFPG" or "LF/ENRT/OPALE", in place of
    // the rich one from init().
    void makePlan(const QStringList& uids)
    {
        m_rich.reset();
        m_rich = std::make_unique<RichPlan>();
        m_rich->buildFrom(uids);
    }

    // A failed rendering only logs a warning and does not end the test, so the caller has to
    // compare the returned text for the failure to count.
    QString render(const QString& name)
    {
        bool ok = false;
        const QString text = Templating::render(&plan(), name, {}, &ok);
        if (!ok)
            qWarning() << "rendering failed" << name;
        return text;
    }

    // For "route.gpx" this gives "exports/rich_route.gpx".
    static QString goldenName(const QString& name) { return "exports/rich_" + name; }

    // The element names of the children of the current element, read to its end.
    static QStringList childNames(QXmlStreamReader& xml)
    {
        // Expects the reader to stand on a start element and leaves it on the matching end
        // element, so the caller's readNextStartElement() loop can go on with the next sibling.
        QStringList names;
        int depth = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            // depth++ runs for every start element, but the name is kept only when depth was 0,
            // which means a direct child. A child with one nested element takes depth 0, 1, 2, 1,
            // 0. The next end element finds 0 and is the parent's own, which ends the loop.
            if (xml.isStartElement() && depth++ == 0)
                names << xml.qualifiedName().toString();
            else if (xml.isStartElement())
                continue;
            if (xml.isEndElement() && depth-- == 0)
                break;
        }
        return names;
    }

private slots:
    void init()
    {
        // Cleared before the plan is built, so that values set by an earlier test cannot leak into
        // this one.
        Settings::instance()->clear();
        makeRich();
    }

    void cleanup() { m_rich.reset(); }

    void richPlan_data()
    {
        QTest::addColumn<QString>("name");
        QStringList names;
        // Several formats may share one template, and a template needs only one row. OFP is the
        // upper bound, so a format numbered after it would not be covered.
        for (int format = 0; format <= Exporter::OFP; ++format) {
            if (!names.contains(Exporter::templateFile(format)))
                names << Exporter::templateFile(format);
        }
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
        // Rendered by name in addition to the templates that belong to a format.
        for (const char* name : {"route.txt", "short.txt", "icao.txt", "waypoints.txt"})
            QTest::newRow(name) << QString(name);
    }

    void richPlan()
    {
        QFETCH(QString, name);
        const QString text = render(name);
        QCOMPARE(text, goldenText(goldenName(name), text));
        // The plan's own ofp() has to give the same text as rendering the template directly.
        if (name == "ofp.txt")
            QCOMPARE(plan().general()->ofp(), text);
    }

    // NUMENR counts the rows written, also with the procedure points left out.
    void fmsRowCount_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        // The same plan in both rows: leaving out the procedure points saves three of the 11 rows.
        QTest::newRow("with SID and STAR") << "fms_v11.txt" << 8;
        QTest::newRow("without") << "fms_v11_nosidstar.txt" << 11;
    }

    void fmsRowCount()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        const QString text = render(name);
        QVERIFY(text.endsWith('\n'));
        // The final line feed is taken off first, because split() would otherwise add an empty
        // line and the row count would be one too high.
        const QStringList lines = text.chopped(1).split('\n');
        const int numenr = lines.indexOf(QRegularExpression("^NUMENR \\d+$"));
        QVERIFY(numenr > 0);
        QCOMPARE(lines.at(numenr), "NUMENR " + QString::number(rows));
        // The rows run from the line after NUMENR to the end. With NUMENR at index 10 and 19 lines
        // in all, 19 - 10 - 1 leaves 8.
        QCOMPARE(lines.size() - numenr - 1, rows);
        // A row has six fields with single spaces between them; a doubled space would show up as
        // an extra empty field.
        for (const QString& row : lines.mid(numenr + 1))
            QCOMPARE(row.split(' ').size(), 6);
    }

    // The written bytes: Latin-1 with "?" for what it lacks, GPX and KML in UTF-8.
    void writtenBytes_data()
    {
        QTest::addColumn<int>("format");
        for (int format = 0; format <= Exporter::OFP; ++format)
            QTest::addRow("%d", format) << format;
    }

    // Writes the format to a real file and compares it with the golden text of its template,
    // encoded as that format demands. This covers the step that render() leaves out.
    void writtenBytes()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        Exporter exporter(&plan());
        const QString path = dir.path() + "/out";
        QVERIFY(exporter.toFormat(format, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString golden = goldenText(goldenName(Exporter::templateFile(format)), QString());
        const bool utf8 = format == Exporter::GPX || format == Exporter::KML;
        // toLatin1() puts "?" in place of characters that Latin-1 lacks, which is the very
        // replacement the file must show.
        QCOMPARE(bytes, utf8 ? golden.toUtf8() : golden.toLatin1());
        // U+0141 is not in Latin-1, and C5 81 are its two bytes in UTF-8. Finding them would mean
        // that the file was written in the wrong encoding.
        if (!utf8 && golden.contains(QChar(0x141)))
            QVERIFY(!bytes.contains("\xC5\x81"));
    }

    // Walks the route with a namespace-aware reader and collects element names and texts, then
    // compares them with the plan row by row. readNextStartElement() returns false at the end of
    // the current element, so each branch has to consume its child completely or the loops would
    // lose their level.
    void gpxReadsBack()
    {
        const QString text = render("route.gpx");
        QXmlStreamReader xml(text);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QString("gpx"));
        QCOMPARE(xml.namespaceUri().toString(), QString("http://www.topografix.com/GPX/1/1"));
        QCOMPARE(xml.attributes().value("version").toString(), QString("1.1"));
        QCOMPARE(xml.attributes().value("creator").toString(), QString("SkyVector"));
        QStringList top;
        QList<QStringList> points;
        QStringList descriptions;
        QStringList comments;
        while (xml.readNextStartElement()) {
            top << xml.name().toString();
            if (xml.name() == u"metadata") {
                QCOMPARE(childNames(xml), (QStringList{"name", "desc", "author", "link", "time"}));
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() != u"rtept") {
                    xml.skipCurrentElement();
                    continue;
                }
                QStringList children;
                while (xml.readNextStartElement()) {
                    children << xml.qualifiedName().toString();
                    if (xml.name() == u"desc")
                        descriptions << xml.readElementText();
                    else if (xml.name() == u"cmt")
                        comments << xml.readElementText();
                    else if (xml.name() == u"extensions") {
                        // Enters the single child of the extensions and reads its text. The skip
                        // afterwards moves from the end of that child to the end of the extensions
                        // element.
                        QVERIFY(xml.readNextStartElement());
                        QCOMPARE(xml.namespaceUri().toString(), QString("urn:navquill:gpx:extensions:1"));
                        QCOMPARE(xml.readElementText(), QString("false"));
                        xml.skipCurrentElement();
                    } else
                        xml.skipCurrentElement();
                }
                points << children;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(top, (QStringList{"metadata", "rte"}));
        QCOMPARE(points.size(), plan().count());
        // The GPX schema fixes the order of these children, so the lists are compared in order and
        // not as sets.
        for (const QStringList& children : points)
            QCOMPARE(children, (QStringList{"ele", "name", "cmt", "desc", "extensions"}));
        // The reader has undone the XML escapes by now, so the texts must equal the plan's own,
        // special characters included.
        for (int row = 0; row < plan().count(); ++row) {
            QCOMPARE(descriptions.at(row), plan().at(row)->descriptionTxt());
            QCOMPARE(comments.at(row), plan().at(row)->comment());
        }
        QVERIFY(text.contains("<time>2026-03-14T08:26:53Z</time>"));
        // Looks for a number in exponent form, such as 1e-07.
        QVERIFY(!text.contains(QRegularExpression("\\de[+-]?\\d")));
    }

    void kmlReadsBack()
    {
        const QString text = render("route.kml");
        QXmlStreamReader xml(text);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.namespaceUri().toString(), QString("http://www.opengis.net/kml/2.2"));
        // Steps into the Document element, so that the loop below sees its children.
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QString("Document"));
        QStringList ids;
        QStringList descriptions;
        QStringList coordinates;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"Placemark") {
                xml.skipCurrentElement();
                continue;
            }
            // Read before moving on, because attributes() belongs to the current element.
            // Placemarks of waypoints have an id; the one with the route line has none.
            const QString id = xml.attributes().value("id").toString();
            QStringList children;
            while (xml.readNextStartElement()) {
                children << xml.name().toString();
                if (xml.name() == u"description")
                    descriptions << xml.readElementText();
                else if (xml.name() == u"LineString" || xml.name() == u"Point") {
                    QStringList geometry;
                    while (xml.readNextStartElement()) {
                        geometry << xml.name().toString();
                        // Afterwards the reader stands on the end element, which has the same
                        // name, so the test for "coordinates" below still works.
                        const QString value = xml.readElementText();
                        if (xml.name() == u"coordinates")
                            coordinates << value.trimmed();
                    }
                    // The inner loop has ended on the end element of the geometry, so name() is
                    // again Point or LineString and picks the expected list.
                    QCOMPARE(geometry, xml.name() == u"Point"
                                           ? (QStringList{"altitudeMode", "coordinates"})
                                           : (QStringList{"extrude", "tessellate", "altitudeMode", "coordinates"}));
                } else
                    xml.skipCurrentElement();
            }
            if (id.isEmpty()) {
                QCOMPARE(children, (QStringList{"name", "styleUrl", "LineString"}));
            } else {
                ids << id;
                QCOMPARE(children, (QStringList{"name", "description", "styleUrl", "Point"}));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(ids.size(), plan().count());
        // A set drops duplicates, so equal sizes mean that the ids are unique.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        // An XML id must be a name: it may not start with a digit or contain spaces or slashes.
        static const QRegularExpression xmlName("^[A-Za-z_][A-Za-z0-9._-]*$");
        for (const QString& id : ids)
            QVERIFY2(xmlName.match(id).hasMatch(), qPrintable(id));
        // Captures the id in a balloon link. The loop below requires the captured ids to exist in
        // this document, since a link to an unknown id would lead nowhere.
        static const QRegularExpression balloon("href=\"#([^\";]*);balloonFlyto>?\"");
        for (int row = 0; row < plan().count(); ++row) {
            QCOMPARE(descriptions.at(row), plan().at(row)->descriptionKml());
            QVERIFY(!descriptions.at(row).contains("POINT>"));
            QVERIFY(!descriptions.at(row).contains("SELECT>"));
            int links = 0;
            for (auto it = balloon.globalMatch(descriptions.at(row)); it.hasNext(); ++links)
                QVERIFY(ids.contains(it.next().captured(1)));
            QVERIFY(links >= 2);
        }
        // Altitudes in whole metres, halves away from zero.
        const int feet = plan().at(2)->altitudeValue();
        // Makes sure the row is at cruise height, so the number searched for below is a telling
        // one: 35000 feet, for example, become 10668 metres.
        QVERIFY(feet > 30000);
        // The route line supplies the first coordinates entry and the points follow in plan order,
        // so row 2 is found at index 3.
        QVERIFY(coordinates.at(0).contains(QString(",%1\n").arg(qRound(feet * 0.3048))));
        QVERIFY(coordinates.at(3).endsWith(QString(",%1").arg(qRound(feet * 0.3048))));
    }

    // xsd:decimal has no exponent: tiny coordinates print in full.
    void plainDecimals()
    {
        m_rich.reset();
        m_rich = std::make_unique<RichPlan>();
        // The fix has to be in the database before buildFrom() looks it up. Both values are small
        // enough that the usual number formatting would switch to an exponent.
        m_rich->db().fix("TINY", {0.0000001, -0.00000025});
        m_rich->buildFrom({"LFPG", "LF/ENRT/TINY", "EGLL"});
        QVERIFY(render("route.gpx").contains("<rtept lat=\"0.0000001\" lon=\"-0.00000025\">"));
        // KML writes the longitude first, whereas the GPX attributes above start with the
        // latitude.
        QVERIFY(render("route.kml").contains("<coordinates>-0.00000025,0.0000001,"));
        for (const QString& name : {"route.gpx", "route.kml"})
            QVERIFY(!render(name).contains(QRegularExpression("\\de[+-]?\\d")));
    }

    void edgePlans_data()
    {
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // With airports alone there are no points in between, so the short route and the waypoint
        // list come out empty. The trailing space in the other texts is part of the expected
        // output.
        const QStringList airports{"LFPG", "EGLL"};
        QTest::newRow("two airports route") << airports << true << "route.txt" << "LFPG DRCT EGLL ";
        QTest::newRow("two airports route, no direct") << airports << false << "route.txt" << "LFPG EGLL ";
        QTest::newRow("two airports short") << airports << true << "short.txt" << "";
        QTest::newRow("two airports waypoints") << airports << true << "waypoints.txt" << "";
        // OPALE, ABNUR and KONAN lie on one airway, so ABNUR disappears from the route text and
        // "OPALE UN859 KONAN" remains. The gtn format still writes every point.
        const QStringList fixes{"LFPG", "LF/ENRT/OPALE", "LF/ENRT/ABNUR", "LF/ENRT/KONAN", "EGLL"};
        QTest::newRow("gtn without procedures") << fixes << true << "gtn_v1.gfp"
                                                << "FPN/RI:F:LFPG:F:OPALE:F:ABNUR:F:KONAN:F:EGLL\n";
        QTest::newRow("no direct short") << fixes << false << "short.txt" << "OPALE UN859 KONAN ";
        QTest::newRow("no direct route") << fixes << false << "route.txt" << "LFPG OPALE UN859 KONAN EGLL ";
        QTest::newRow("xfmc") << fixes << true << "xfmc.fpl" << "LFPG DRCT OPALE UN859 KONAN DRCT EGLL ";
    }

    void edgePlans()
    {
        QFETCH(QStringList, uids);
        QFETCH(bool, direct);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // Set after init() has cleared the settings and before the text is rendered. Without
        // direct the DRCT words vanish, but the points stay.
        Settings::setBool("exporter/addDirectToExportedRoute", direct);
        makePlan(uids);
        QCOMPARE(render(name), text);
    }

    void ofpEdgeLines_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("alternate");
        QTest::addColumn<QString>("line");
        // Level 0 leaves the level column blank instead of printing a zero.
        QTest::newRow("level 0") << 0 << "EGKK" << "LEVEL    | LFPG/NOSTEPS";
        QTest::newRow("no alternate") << 350 << "" << "ALTERNATE NONE";
    }

    void ofpEdgeLines()
    {
        QFETCH(int, level);
        QFETCH(QString, alternate);
        QFETCH(QString, line);
        plan().general()->setCruiselvl(level);
        plan().general()->setAlternate(alternate);
        // Compares whole lines, so the column spacing counts too.
        QVERIFY(render("ofp.txt").split('\n').contains(line));
        // Without an alternate the key stays in the file with an empty value.
        if (alternate.isEmpty())
            QVERIFY(render("coroute_dctwpt.flp").contains("\nArptAltn=\n"));
    }

    // People read fuel and masses in the display units; the aircraft files keep kg.
    void displayUnits_data()
    {
        QTest::addColumn<int>("massUnit");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("volumeUnit");
        QTest::addColumn<double>("fuelFactor");
        QTest::addColumn<double>("massFactor");
        // The factors convert from kg: 1000 kg of fuel are 2205 lbs, 1246 litres or 329 gallons.
        // When fuel is shown by volume the mass unit affects only the weights, which is why the
        // last row has gallons beside lbs.
        QTest::newRow("kg") << 0 << 0 << 0 << 1.0 << 1.0;
        QTest::newRow("lbs") << 1 << 0 << 0 << 1 / 0.453592 << 1 / 0.453592;
        QTest::newRow("litres") << 0 << 1 << 0 << 1 / 0.802837 << 1.0;
        QTest::newRow("gallons, lbs") << 1 << 1 << 1 << 1 / 0.802837 / 3.78541 << 1 / 0.453592;
    }

    void displayUnits()
    {
        QFETCH(int, massUnit);
        QFETCH(int, unitType);
        QFETCH(int, volumeUnit);
        QFETCH(double, fuelFactor);
        QFETCH(double, massFactor);
        // The plan from init() has the default airplane and units. It is dropped, and the new one
        // is built after the units are in place.
        m_rich.reset();
        Airplane jet = RichPlan::jet();
        jet.setStoredValue(AirplaneField::UnitType, unitType);
        Settings::setInt("units/mass", massUnit);
        Settings::setInt("units/volume", volumeUnit);
        m_rich = std::make_unique<RichPlan>(QStringLiteral(":/tpl/"), jet);
        m_rich->build();
        // Converts first and rounds last, as the printed figure is a whole number in the display
        // unit.
        const auto whole = [](double value) { return QString::number(qRound64(value)); };
        const QStringList ofp = render("ofp.txt").split('\n');
        const Fuel* fuel = plan().fuel();
        const Weight* weight = plan().weight();
        // value(0) gives an empty string when no line matches, so the check below fails with a
        // message instead of reading past the end of the list.
        const QString block = ofp.filter(QRegularExpression("^BLOCK FUEL")).value(0);
        // The padding is part of the comparison: 9000 in a column six wide reads "|   9000 |".
        QVERIFY2(block.contains("| " + whole(fuel->block() * fuelFactor).rightJustified(6) + " |"), qPrintable(block));
        const QString tow = ofp.filter(QRegularExpression("^TOW  ")).value(0);
        QVERIFY2(tow.contains("| " + whole(weight->tow() * massFactor).rightJustified(7) + " |"), qPrintable(tow));
        const QString fuelRow = ofp.filter(QRegularExpression("^FUEL        \\|")).value(0);
        QVERIFY2(fuelRow.contains("| " + whole(fuel->block() * fuelFactor).rightJustified(7) + " |"),
                 qPrintable(fuelRow));
        // This file is read by an aircraft, so the figure stays the stored one in all four rows,
        // whatever the display units are.
        QVERIFY(render("coroute_dctwpt.flp").contains("\nFuelWeight=" + QString::number(fuel->block()) + "\n"));
    }

    // What the FMS export writes, the FMS import reads back.
    void fmsRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/plan.fms";
        QStringList codes;
        // Collected before the plan is cleared. The list leaves out the procedure points, since
        // the file names the procedures instead of listing their points.
        for (const Waypoint* w : plan().nosidstarwaypoints())
            codes << w->code();
        {
            // The exporter lives only in this block, so it is gone before the plan it points to is
            // emptied.
            Exporter exporter(&plan());
            QVERIFY(exporter.toFormat(Exporter::FMSv11, path));
        }
        plan().clear(false);
        // Imports into the same plan object, which is empty by now, so the values below can only
        // come from the file.
        Document document(&plan());
        QVERIFY(document.import(path));
        QStringList read;
        for (const Waypoint* w : plan().waypoints())
            read << w->code();
        QCOMPARE(read, codes);
        QCOMPARE(plan().at(3)->altitudeValue() > 0, true);
        // The procedures come back by their identifiers, although their points were not among the
        // written rows.
        QCOMPARE(plan().terminal()->sidIdentifier(), QString("OPAL1A"));
        QCOMPARE(plan().terminal()->starIdentifier(), QString("BIG1E"));
        QCOMPARE(plan().terminal()->appchIdentifier(), QString("I27L"));
        QCOMPARE(plan().at(0)->runwayEnd(), QString("09L"));
        QCOMPARE(plan().waypoints().last()->runwayEnd(), QString("27L"));
    }
};

// As the class is defined in this source file, the .moc include below has to stay for its slots to
// be found.
NAVQUILL_TEST_MAIN(TestExportTemplates)
#include "tst_exporttemplates.moc"
