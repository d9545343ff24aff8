/*
 * Checks an XML writer and the matching reader on strings in memory. One test compares written
 * text with a stored file, two feed the writer's output straight to the reader, and a table runs
 * single reader steps on hand-written documents. Both sides work in document order: the frame is
 * opened, elements follow one after the other, and the frame is closed. The reader reports through
 * a string passed by pointer, which most tests seed to tell a new message from none. Null pointers
 * end the process, so that case runs in a child process.
 */
#include "support/childprocess.h"
#include "support/testmain.h"
#include "utility/xmlstreamreader.h"
#include "utility/xmlstreamwriter.h"

#include <QFile>

namespace {

const QString frameStart = QStringLiteral("<?xml version=\"1.0\"?>\n<content appname=\"Navquill\" appversion=\"4.10.0\">\n");

QString document(const QString& body)
{
    return frameStart + body + QStringLiteral("</content>\n");
}

// A file that can't be opened gives a null string, so the comparison with the written text fails
// instead of passing unnoticed. Without the Text flag, line ends arrive as stored and count in the
// comparison.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row.
class TestXmlStreams : public QObject
{
    Q_OBJECT

private slots:
    // The whole text is compared, so order, indentation and number format are fixed along with the
    // values. A wanted change of the output needs a new golden file.
    void writerOutputMatchesGolden()
    {
        QString xml;
        XmlStreamWriter writer(&xml);
        writer.writeDocumentStart();
        writer.writeStartElement("plan");
        // Holds the characters that XML treats specially: angle brackets, ampersand and quotes.
        writer.writeString("title", "Paris <LFPG> & \"Nice\"");
        writer.writeString("empty", QString());
        writer.writeInt("altitude", -1200);
        writer.writeDouble("lat", 48.123456);
        writer.writeDouble("lon", 148.123456);
        writer.writeDouble("half", 0.5);
        writer.writeDouble("million", 1250000.0);
        writer.writeDateTime("created", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // The count is passed in before the entries exist, so the caller has to know it; here it
        // matches the two waypoints written below.
        writer.writeListStart("waypoints", 2);
        writer.writeStartElement("waypoint");
        writer.writeString("uid", "LF/ENRT/URELO");
        writer.writeEndElement("waypoint");
        writer.writeStartElement("waypoint");
        writer.writeString("uid", "LFMN");
        writer.writeEndElement("waypoint");
        writer.writeListEnd("waypoints");
        writer.writeEndElement("plan");
        writer.writeDocumentEnd();
        QCOMPARE(xml, readFile(QStringLiteral(NAVQUILL_TEST_DATA "/xmlwriter.xml")));
    }

    void emptyDocumentRoundTrip()
    {
        QString xml;
        XmlStreamWriter writer(&xml);
        writer.writeDocumentStart();
        writer.writeDocumentEnd();
        QVERIFY(xml.startsWith("<?xml version=\"1.0\"?>\n"));
        // The target is a QString and not bytes, so the declaration must not name an encoding.
        QVERIFY(!xml.contains("encoding"));
        QVERIFY(xml.contains("<content appname=\"Navquill\" appversion=\"4.10.0\""));

        // Seeded so that the last check proves that reading without an error leaves the message
        // alone.
        QString message = "untouched";
        XmlStreamReader reader(xml, &message);
        // Both lists are filled, so the name and version comparisons really run on the writer's
        // own frame; the other round trip passes null pointers instead.
        const QStringList names{"Navquill"};
        const QStringList versions{"4.10.0"};
        QVERIFY(reader.readDocumentStart(&names, &versions));
        QVERIFY(reader.readDocumentEnd());
        QCOMPARE(message, QString("untouched"));
    }

    // Values are read in the order they were written, because a read step expects its element to
    // be the next one.
    void writtenValuesReadBack()
    {
        QString xml;
        XmlStreamWriter writer(&xml);
        writer.writeDocumentStart();
        writer.writeString("name", "A & <B> \"c\" 'd'");
        // The smallest int. It is written as a difference because 2147483648 alone doesn't fit an
        // int.
        writer.writeInt("int", -2147483647 - 1);
        writer.writeDouble("double", -0.000123456789);
        // Has whole seconds, as the text form carries no milliseconds and an exact comparison
        // follows.
        const QDateTime when(QDate(1999, 12, 31), QTime(23, 59, 58));
        writer.writeDateTime("when", when);
        writer.writeListStart("list", 0);
        writer.writeListEnd("list");
        writer.writeDocumentEnd();

        QString message;
        XmlStreamReader reader(xml, &message);
        QString name;
        int number = 0;
        double real = 0;
        QDateTime time;
        // Starts at -1, so the 0 checked below must come from the reader.
        int count = -1;
        QVERIFY(reader.readDocumentStart(nullptr, nullptr));
        QVERIFY(reader.readString("name", &name));
        QVERIFY(reader.readInt("int", &number));
        QVERIFY(reader.readDouble("double", &real));
        QVERIFY(reader.readDateTime("when", &time));
        QVERIFY(reader.readListStart("list", &count));
        QVERIFY(reader.readListEnd("list"));
        QVERIFY2(reader.readDocumentEnd(), qPrintable(message));
        QCOMPARE(name, QString("A & <B> \"c\" 'd'"));
        QCOMPARE(number, -2147483647 - 1);
        // The value comes back with six significant digits: 0.000123456789 turns into 0.000123457.
        // QCOMPARE allows doubles a relative difference of about 1e-12, far too little to let the
        // unrounded number pass.
        QCOMPARE(real, -0.000123457);
        QCOMPARE(time, when);
        QCOMPARE(count, 0);
    }

    // Each row runs one reader step on a document (after its frame was read,
    // except for the document-start rows) and checks result, message and value.
    void readerSteps_data()
    {
        // The step picks the branch in readerSteps, and the value is what the target must hold
        // afterwards, on failure too.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("value");

        // Has to be the same word that readerSteps puts into the error string before the step.
        const QString keep = QStringLiteral("untouched");
        // An invalid QVariant switches the value check off.
        const QVariant none;

        // Document start; the name is "names|versions" to accept.
        QTest::newRow("empty text") << QString() << "docstart" << "Navquill|" << false
                                    << "This file is not an XML document, it can not be opened!" << none;
        // The root element is looked for before the accepted names matter, so the message is about
        // the element.
        QTest::newRow("plain text") << "hello world" << "docstart" << "Navquill|" << false
                                    << "Error expecting <content> start element at line 1!" << none;
        // A lone bar gives two empty lists, which accept any name and version; the root element
        // must still match.
        QTest::newRow("other root") << "<other/>" << "docstart" << "|" << false
                                    << "Error expecting <content> start element at line 1!" << none;
        QTest::newRow("other root line 3") << "<?xml version=\"1.0\"?>\n\n<other/>" << "docstart" << "|" << false
                                           << "Error expecting <content> start element at line 3!" << none;
        QTest::newRow("other application")
            << "<content appname=\"Other\" appversion=\"4.10.0\"/>" << "docstart" << "Navquill|" << false
            << "This file has been generated with Other, it can not be opened!" << none;
        QTest::newRow("any application") << "<content appname=\"Other\" appversion=\"4.10.0\"/>" << "docstart" << "|"
                                         << true << keep << none;
        // A missing attribute reads as empty text, which leaves the gap before the comma in the
        // message.
        QTest::newRow("missing application")
            << "<content/>" << "docstart" << "Navquill|" << false
            << "This file has been generated with , it can not be opened!" << none;
        // The name is accepted here, so the step gets as far as the version, and 4.9.0 isn't in
        // the list.
        QTest::newRow("old version")
            << "<content appname=\"Navquill\" appversion=\"4.9.0\"/>" << "docstart" << "Navquill|4.10.0" << false
            << "This file has been generated with incompatible version 4.9.0, it can not be opened!" << none;
        QTest::newRow("any version") << "<content appname=\"Navquill\" appversion=\"4.9.0\"/>" << "docstart"
                                     << "Navquill|" << true << keep << none;
        // Name and version are both wrong, and the message has to be the one about the name.
        QTest::newRow("name checked before version")
            << "<content appname=\"Other\" appversion=\"1\"/>" << "docstart" << "Navquill|4.10.0" << false
            << "This file has been generated with Other, it can not be opened!" << none;

        // Document end.
        QTest::newRow("document end") << document(QString()) << "docend" << QString() << true << keep << none;
        QTest::newRow("element left before end")
            << document("<a/>\n") << "docend" << QString() << false
            << "Error expecting </content> end element at line 3!" << none;
        QTest::newRow("second root after end")
            << frameStart + "</content>\n<more/>\n" << "docend" << QString() << false
            << "End of document was expected at line 4" << none;

        // Elements.
        QTest::newRow("start element") << document("<plan>\n</plan>\n") << "start" << "plan" << true << keep << none;
        QTest::newRow("start element skips comment")
            << document("<!-- note -->\n<plan/>\n") << "start" << "plan" << true << keep << none;
        // Differs from the wanted name in case alone, so names are compared case-sensitively.
        QTest::newRow("wrong start element") << document("<Plan/>\n") << "start" << "plan" << false
                                             << "Error expecting <plan> start element at line 3!" << none;
        QTest::newRow("end instead of start") << document(QString()) << "start" << "plan" << false
                                              << "Error expecting <plan> start element at line 3!" << none;
        QTest::newRow("wrong end element") << document("<plan/>\n") << "end" << "plan" << false
                                           << "Error expecting </plan> end element at line 3!" << none;
        QTest::newRow("broken XML") << frameStart + "\n<a b=>\n" << "start" << "a" << false
                                    << "Error expecting <a> start element at line 4!" << none;

        // Lists.
        QTest::newRow("list count") << document("<legs count=\"12\"/>\n") << "list" << "legs" << true << keep
                                    << QVariant(12);
        // The count is parsed as an int without a lower limit, so -3 reaches the caller as it is.
        QTest::newRow("negative list count") << document("<legs count=\"-3\"/>\n") << "list" << "legs" << true << keep
                                             << QVariant(-3);
        // A count that can't be parsed stores 0 over the 77 that readerSteps starts with.
        QTest::newRow("bad list count") << document("<legs count=\"abc\"/>\n") << "list" << "legs" << false
                                        << "Invalid list count abc for element <legs> at line 3!" << QVariant(0);
        // This is 2 to the power of 32. Cut to 32 bits it would be 0 and look like an empty list,
        // so the conversion has to refuse it.
        QTest::newRow("too big list count")
            << document("<legs count=\"4294967296\"/>\n") << "list" << "legs" << false
            << "Invalid list count 4294967296 for element <legs> at line 3!" << QVariant(0);
        QTest::newRow("missing list count") << document("<legs/>\n") << "list" << "legs" << false
                                            << "Invalid list count  for element <legs> at line 3!" << QVariant(0);
        // The name is checked before the target is touched, so the 77 stays.
        QTest::newRow("wrong list element") << document("<legs count=\"1\"/>\n") << "list" << "runs" << false
                                            << "Error expecting <runs> start element at line 3!" << QVariant(77);
        // A null target makes the step fail without a message.
        QTest::newRow("list without target") << document("<legs count=\"1\"/>\n") << "list-null" << "legs" << false
                                             << keep << none;
        QTest::newRow("list end") << document("<legs count=\"0\">\n</legs>\n") << "listend" << "legs" << true << keep
                                  << none;

        // Typed text elements.
        QTest::newRow("string") << document("<name>Nice &amp; C&#244;te</name>\n") << "string" << "name" << true << keep
                                << QVariant(QString::fromUtf8("Nice & Côte"));
        // An empty element succeeds but has no text to store, so the target keeps its earlier
        // content. Callers get their own default back.
        QTest::newRow("empty string element") << document("<name/>\n") << "string" << "name" << true << keep
                                              << QVariant(QString("before"));
        QTest::newRow("empty string element pair") << document("<name></name>\n") << "string" << "name" << true
                                                   << keep << QVariant(QString("before"));
        // The next token is a tag and not text: the step fails, the message quotes nothing, and
        // the target is cleared.
        QTest::newRow("nested element for string")
            << document("<name><b/></name>\n") << "string" << "name" << false
            << "Error at line 3 expecting string got !" << QVariant(QString());
        QTest::newRow("int") << document("<alt>-350</alt>\n") << "int" << "alt" << true << keep << QVariant(-350);
        QTest::newRow("int with garbage") << document("\n\n\n\n<alt>12x</alt>\n") << "int" << "alt" << false
                                          << "Error at line 7 expecting integer got 12x!" << QVariant(0);
        // One more than the largest int, 2147483647.
        QTest::newRow("int too big") << document("<alt>2147483648</alt>\n") << "int" << "alt" << false
                                     << "Error at line 3 expecting integer got 2147483648!" << QVariant(0);
        QTest::newRow("int wrong element") << document("<alt>1</alt>\n") << "int" << "level" << false
                                           << "Error expecting <level> start element at line 3!" << QVariant(77);
        // The number is stored before the end tag is checked, so the step fails and yet leaves 1
        // in the target.
        QTest::newRow("int without end") << document("<alt>1<x/></alt>\n") << "int" << "alt" << false
                                         << "Error expecting </alt> end element at line 3!" << QVariant(1);
        QTest::newRow("int empty element") << document("<alt/>\n") << "int" << "alt" << true << keep << QVariant(77);
        QTest::newRow("double exponent") << document("<lat>1.5e3</lat>\n") << "double" << "lat" << true << keep
                                         << QVariant(1500.0);
        QTest::newRow("double with comma") << document("<lat>1,5</lat>\n") << "double" << "lat" << false
                                           << "Error at line 3 expecting integer got 1,5!" << QVariant(0.0);
        // An edited file must not put a non-finite value into a plan.
        for (const char* text : {"1e999", "-1e999", "nan", "NaN", "inf", "-inf", "infinity"}) {
            // 1e999 is beyond the largest double, about 1.8e308; the words are spellings that some
            // number parsers accept. Failure is expected to store 0.0 over the 77 set before.
            QTest::newRow(qPrintable(QStringLiteral("double %1").arg(text)))
                << document(QStringLiteral("<lat>%1</lat>\n").arg(text)) << "double" << "lat" << false
                << QStringLiteral("Error at line 3 expecting integer got %1!").arg(text) << QVariant(0.0);
        }
        QTest::newRow("date-time") << document("<when>Tue Mar 5 14:07:09 2024</when>\n") << "datetime" << "when"
                                   << true << keep << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // The target starts as a valid time, so an invalid one shows that the failed step
        // overwrote it.
        QTest::newRow("bad date-time") << document("<when>yesterday</when>\n") << "datetime" << "when" << false
                                       << "Error at line 3 expecting integer got yesterday!" << QVariant(QDateTime());
        QTest::newRow("string without target") << document("<name>x</name>\n") << "string-null" << "name" << false
                                               << keep << none;
    }

    // Targets start with values that differ from what their rows expect to be parsed, so a target
    // left alone can be told from one written with 0 or an empty value.
    void readerSteps()
    {
        QFETCH(QString, xml);
        QFETCH(QString, step);
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(QVariant, value);

        QString error = QStringLiteral("untouched");
        XmlStreamReader reader(xml, &error);
        if (step == "docstart") {
            // Needs the bar in the name column: without it there is no second part for the
            // version.
            const QStringList lists = name.split('|');
            const QStringList names = lists.at(0).isEmpty() ? QStringList() : QStringList{lists.at(0)};
            const QStringList versions = lists.at(1).isEmpty() ? QStringList() : QStringList{lists.at(1)};
            QCOMPARE(reader.readDocumentStart(&names, &versions), ok);
            QCOMPARE(error, message);
            // The start tag is used up by now, so the frame must not be read again below.
            return;
        }
        // Null lists skip the name and version checks.
        QVERIFY(reader.readDocumentStart(nullptr, nullptr));

        bool result = false;
        QVariant stored;
        if (step == "docend") {
            result = reader.readDocumentEnd();
        } else if (step == "start") {
            result = reader.readStartElement(name);
        } else if (step == "end") {
            result = reader.readEndElement(name);
        } else if (step == "list" || step == "list-null") {
            int count = 77;
            result = reader.readListStart(name, step == "list" ? &count : nullptr);
            if (step == "list")
                stored = count;
        } else if (step == "listend") {
            // The end tag can be reached only after the start tag was read, so the step begins
            // with that.
            QVERIFY(reader.readStartElement(name));
            result = reader.readListEnd(name);
        } else if (step == "string" || step == "string-null") {
            QString text = "before";
            result = reader.readString(name, step == "string" ? &text : nullptr);
            if (step == "string")
                stored = text;
        } else if (step == "int") {
            int number = 77;
            result = reader.readInt(name, &number);
            stored = number;
        } else if (step == "double") {
            double real = 77;
            result = reader.readDouble(name, &real);
            stored = real;
        } else if (step == "datetime") {
            QDateTime time = QDateTime::currentDateTime();
            result = reader.readDateTime(name, &time);
            stored = time;
        } else {
            // A misspelled step in the table fails here instead of comparing a result that was
            // never set.
            QFAIL("unknown step");
        }
        QCOMPARE(result, ok);
        QCOMPARE(error, message);
        if (value.isValid())
            QCOMPARE(stored, value);
    }

    void readingGoesOnAfterFailure()
    {
        // A failed step keeps what earlier steps stored; the reader stays where it stopped.
        QString error;
        XmlStreamReader reader(document("<a>1</a>\n<b>x</b>\n<c>3</c>\n"), &error);
        int a = 0, b = 5, c = 0;
        QVERIFY(reader.readDocumentStart(nullptr, nullptr));
        QVERIFY(reader.readInt("a", &a));
        QVERIFY(!reader.readInt("b", &b));
        QCOMPARE(error, QString("Error at line 4 expecting integer got x!"));
        QCOMPARE(a, 1);
        QCOMPARE(b, 0);
        // The failed step used up the start tag and the text of b but not its end tag. That has to
        // be read by hand, or the next step would meet it in place of c.
        QVERIFY(reader.readEndElement("b"));
        QVERIFY(reader.readInt("c", &c));
        QCOMPARE(c, 3);
    }

    void nullPointersAreFatal_data()
    {
        QTest::addColumn<bool>("writer");
        QTest::newRow("writer") << true;
        QTest::newRow("reader") << false;
    }

    // The constructors abort, so the parent starts this same test row in a child process and looks
    // at how the child ended.
    void nullPointersAreFatal()
    {
        QFETCH(bool, writer);
        // Must be asked first; otherwise the child would go on to start a child of its own.
        if (ChildProcess::isChild()) {
            if (writer)
                XmlStreamWriter(nullptr);
            else
                XmlStreamReader(QString(), nullptr);
            // Reached only if the constructor came back. The child then doesn't abort here, and
            // the parent's check fails.
            return;
        }
        // Function and row tag together make the child run just this row.
        const auto result = ChildProcess::run(QStringLiteral("nullPointersAreFatal:") + QTest::currentDataTag());
        QVERIFY(result.aborted());
        // The text is checked as well, so an abort for some other reason doesn't pass.
        QVERIFY(result.outputContains(writer ? "Cannot create XmlStreamWriter object with NULL pointers!"
                                             : "Cannot create XmlStreamReader object with NULL pointers!"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output is included below, after the
// class it refers to.
NAVQUILL_TEST_MAIN(TestXmlStreams)
#include "tst_xmlstreams.moc"
