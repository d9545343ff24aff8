/*
 * Runs an X-Plane link against a fake simulator that talks to it over UDP on loopback. A test
 * writes host and port to the settings, calls connect(), waits for the ten subscription requests
 * and then sends answer datagrams; signals, log lines and getters show what the link made of them.
 * State 0 is disconnected, 1 is waiting for the first answer and 2 is connected. Refused datagrams
 * and silence both lead back to 0, where the link ends its subscriptions with a second set of
 * requests.
 */
#include "airplane/airplanelistmodel.h"
#include "presentation/xpconnect.h"
#include "support/fakesimulator.h"
#include "support/testmain.h"
#include "utility/settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUdpSocket>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Every message of the code under test, passed on to the test framework's
// handler so ignoreMessage still works.
class MessageLog
{
public:
    // The pointer is set before the handler goes in, so the first message already finds the log.
    // Just one log may exist at a time, as the pointer is shared.
    MessageLog()
    {
        s_log = this;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
    }
    // The old handler comes back before the pointer is cleared. Tests declare the log ahead of the
    // link, so it is destroyed later and still takes what the link says in its destructor.
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
    }

    QStringList lines(QtMsgType type) const
    {
        QStringList result;
        for (const auto& [t, text] : m_messages) {
            if (t == type)
                result << text;
        }
        return result;
    }
    // Counts messages and not matches. The pattern may match anywhere in the text unless it is
    // anchored with ^.
    int count(QtMsgType type, const QString& pattern) const
    {
        return int(lines(type).filter(QRegularExpression(pattern)).size());
    }

private:
    // Warnings, infos and debug lines end here after being stored; critical and fatal ones go on
    // to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_log != nullptr) {
            s_log->m_messages.append({type, text});
            // Expected warnings of these tests are checked by count, not ignored one by one.
            if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg)
                return;
        }
        if (s_log != nullptr && s_log->m_previous != nullptr)
            s_log->m_previous(type, context, text);
    }

    // Qt takes a plain function as message handler and hands it no user data, so the current log
    // has to be found through a static pointer.
    static inline MessageLog* s_log = nullptr;
    QtMessageHandler m_previous = nullptr;
    QList<QPair<QtMsgType, QString>> m_messages;
};

// Takes off one final newline, which the stored files may have and the compared texts don't. A
// file that can't be opened gives an empty text, which fails the comparison.
QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(NAVQUILL_TEST_DATA "/xpconnect/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// Must run before connect(). Session creates its link first and sets these values afterwards, so
// they can't be read in the constructor. Nothing puts the old values back; a test that connects
// sets its own.
void setLink(const QString& host, const QString& port)
{
    Settings::setString(QStringLiteral("tracking/xpHost"), host);
    Settings::setString(QStringLiteral("tracking/xpPort"), port);
}

// The simulator has to be listening already, because its port is taken from there.
void setLink(const FakeSimulator& simulator)
{
    setLink(QStringLiteral("127.0.0.1"), QString::number(simulator.port()));
}

// Long enough for a datagram on loopback to arrive and be handled.
void settle()
{
    // Keeps the event loop running meanwhile. Used where nothing is expected to happen, so there
    // is no condition to wait for.
    QTest::qWait(100);
}

using Pairs = QList<QPair<qint32, float>>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The observable values of the link, by name.
QVariantMap values(const XpConnect& link)
{
    // A coordinate that isn't set is NaN, and NaN is unequal even to itself. It is turned into an
    // invalid QVariant so that whole maps can be compared.
    const QGeoCoordinate position = link.position();
    return {
        {"heading", link.heading()},
        {"magHeading", link.magHeading()},
        {"latitude", std::isnan(position.latitude()) ? QVariant() : QVariant(position.latitude())},
        {"longitude", std::isnan(position.longitude()) ? QVariant() : QVariant(position.longitude())},
        {"elevation", link.elevation()},
        {"ias", link.ias()},
        {"tas", link.tas()},
        {"gs", link.gs()},
        {"vs", link.vs()},
        {"fuel", link.fuel()},
    };
}

// What values() gives for a link that has received nothing. Expected results are built by changing
// single entries of this map.
QVariantMap initialValues()
{
    return {{"heading", -1}, {"magHeading", -1}, {"latitude", QVariant()}, {"longitude", QVariant()},
            {"elevation", 0}, {"ias", 0}, {"tas", 0}, {"gs", 0}, {"vs", 0}, {"fuel", 0}};
}

// The link connected to a fake simulator, with spies on its signals.
struct Session
{
    // The order of the members matters. The spies need the link when they are created, so it comes
    // before them. The simulator comes first and is destroyed last, so it is still there when the
    // link's destructor sends its final requests.
    FakeSimulator simulator;
    std::unique_ptr<XpConnect> link = std::make_unique<XpConnect>();
    QSignalSpy stated{link.get(), &XpConnect::stated};
    QSignalSpy updated{link.get(), &XpConnect::updated};
    QSignalSpy messages{link.get(), &XpConnect::message};

    // Returns with the link in state 1: the requests have arrived and nothing has been answered.
    // By then the spies hold one state change and the "Connecting" message, and later counts
    // include these.
    bool start()
    {
        if (!simulator.listen())
            return false;
        setLink(simulator);
        link->connect();
        return simulator.waitForRequests(XpConnect::DatarefCount);
    }

    // The signal carries the text as its first argument and an error flag as its second.
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().at(0).toString(); }
    bool lastIsError() const { return !messages.isEmpty() && messages.last().at(1).toBool(); }
};

// Compared letter for letter with the signal's text.
const char* const kError = "Cannot connected to X-Plane!... check settings";

} // namespace

class TestXpConnect : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these two once, before the first test and after the last, so a single model
    // serves the whole run.
    void initTestCase() { m_airplanes = std::make_unique<AirplaneListModel>(); }
    void cleanupTestCase() { m_airplanes.reset(); }

    // Checks the layout of a request: 5 bytes of tag, 4 of frequency, 4 of index and 400 for the
    // name make 413.
    void requestBytes()
    {
        Session session;
        QVERIFY(session.start());
        // The position in this list plus one is the index used in the answers, so 3 is the
        // latitude and 10 the fuel in the tables below.
        const QStringList names{
            "sim/flightmodel/position/true_psi",       "sim/flightmodel/position/mag_psi",
            "sim/flightmodel/position/latitude",       "sim/flightmodel/position/longitude",
            "sim/flightmodel/position/elevation",      "sim/flightmodel/position/indicated_airspeed",
            "sim/flightmodel/position/true_airspeed",  "sim/flightmodel/position/groundspeed",
            "sim/flightmodel/position/vh_ind_fpm",     "sim/flightmodel/weight/m_fuel_total",
        };
        // A failed QCOMPARE returns from the lambda and not from the test. The failure is
        // recorded, but the lines after the call still run.
        const auto check = [&](const QList<FakeSimulator::Request>& requests, qint32 frequency) {
            QCOMPARE(requests.size(), 10);
            for (int i = 0; i < 10; ++i) {
                const FakeSimulator::Request& request = requests.at(i);
                QCOMPARE(request.raw.size(), 413);
                // The length is given because the tag includes its zero byte, where a plain string
                // would end.
                QCOMPARE(request.tag, QByteArray("RREF\0", 5));
                QCOMPARE(request.frequency, frequency);
                QCOMPARE(request.index, i + 1);
                QCOMPARE(QString::fromLatin1(request.name), names.at(i));
                QCOMPARE(request.padding, 400 - int(request.name.size()));
                QVERIFY(request.zeroPadded);
                // The simulator is on this computer: the link listens on loopback only.
                QCOMPARE(request.from, QHostAddress(QHostAddress::LocalHost));
            }
        };
        // Frequency 1 subscribes; the same ten requests with frequency 0 end the subscriptions.
        check(session.simulator.requests(), 1);
        // The first name has 33 characters, and 400 - 33 = 367.
        QCOMPARE(session.simulator.requests().first().padding, 367);
        QCOMPARE(session.link->state(), 1);
        QCOMPARE(session.stated.size(), 1);
        QCOMPARE(session.lastMessage(), QStringLiteral("Connecting to X-Plane..."));
        QVERIFY(!session.lastIsError());

        // Without this the first ten requests would satisfy the wait below at once.
        session.simulator.clearRequests();
        session.link->disconnect();
        QVERIFY(session.simulator.waitForRequests(10));
        check(session.simulator.requests(), 0);
        QCOMPARE(session.link->state(), 0);
        QCOMPARE(session.stated.size(), 2);
        QCOMPARE(session.lastMessage(), QStringLiteral("Disconnected from X-Plane"));
        QVERIFY(!session.lastIsError());
    }

    void hostAndPort_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port"); // "*": the fake simulator's own free port
        QTest::addColumn<QString>("listenAddress");
        QTest::addColumn<int>("listenPort");
        QTest::addColumn<bool>("portWarning");

        QTest::newRow("both empty") << "" << "" << "127.0.0.1" << 49000 << false;
        QTest::newRow("port 0") << "127.0.0.1" << "0" << "127.0.0.1" << 49000 << false;
        // Text that is no number falls back to 49000 silently; 70000 and -5 are numbers outside
        // the port range and give a warning as well.
        QTest::newRow("port not a number") << "127.0.0.1" << "abc" << "127.0.0.1" << 49000 << false;
        QTest::newRow("port over 65535") << "127.0.0.1" << "70000" << "127.0.0.1" << 49000 << true;
        QTest::newRow("negative port") << "127.0.0.1" << "-5" << "127.0.0.1" << 49000 << true;
        // Listening on port 0 lets the system pick a free port, which the "*" then passes to the
        // settings.
        QTest::newRow("IPv6 loopback") << "::1" << "*" << "::1" << 0 << false;
        // The link is expected to reach a plain IPv4 listener through the mapped form and to know
        // its answers by address.
        QTest::newRow("IPv4-mapped IPv6") << "::ffff:127.0.0.1" << "*" << "127.0.0.1" << 0 << false;
        QTest::newRow("blanks around the host") << " 127.0.0.1 " << "*" << "127.0.0.1" << 0 << false;
    }

    void hostAndPort()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, listenAddress);
        QFETCH(int, listenPort);
        QFETCH(bool, portWarning);

        MessageLog log;
        FakeSimulator simulator;
        // Port 49000 is fixed and may be in use, for example by a running simulator. That says
        // nothing about the link, so the row is skipped.
        if (!simulator.listen(QHostAddress(listenAddress), quint16(listenPort)))
            QSKIP("The simulator's port is taken on this computer");
        // Comes after listen(), as the free port isn't known before.
        setLink(host, port == "*" ? QString::number(simulator.port()) : port);
        XpConnect link;
        QSignalSpy messages(&link, &XpConnect::message);
        link.connect();
        QVERIFY(simulator.waitForRequests(10));
        QCOMPARE(simulator.requests().size(), 10);
        QCOMPARE(log.count(QtWarningMsg, "out of range"), portWarning ? 1 : 0);
        QCOMPARE(log.lines(QtInfoMsg).filter("Connect to X-Plane for airplane tracking at host").size(), 1);

        // Its answers count: the sender check matches the configured address.
        simulator.answer(FakeSimulator::answerDatagram({{3, 12.5f}}));
        QTRY_COMPARE(link.state(), 2);
        // 12.5 is exact as a float, so it survives the way through the datagram unchanged.
        QCOMPARE(link.position().latitude(), 12.5);
        link.disconnect();
    }

    // A host name isn't looked up: no request goes out, yet the link enters state 1 and gives up
    // only when the answer timeout ends.
    void hostThatIsNoAddress()
    {
        MessageLog log;
        FakeSimulator simulator;
        QVERIFY(simulator.listen());
        setLink(QStringLiteral("simulator.example"), QString::number(simulator.port()));
        XpConnect link;
        QSignalSpy messages(&link, &XpConnect::message);
        QElapsedTimer clock;
        clock.start();
        link.connect();
        QCOMPARE(link.state(), 1);
        QCOMPARE(messages.size(), 1);
        // The upper limit and the check below enclose the timeout: it must not fire before 2500 ms
        // nor later than 5000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), 0, 5000);
        QVERIFY(clock.elapsed() >= 2500); // a coarse timer may end up to 5 % early
        QCOMPARE(messages.last().at(0).toString(), QString::fromLatin1(kError));
        QVERIFY(messages.last().at(1).toBool());
        QCOMPARE(log.count(QtWarningMsg, "^Timeout for dataref answer$"), 1);
        QVERIFY(simulator.requests().isEmpty());
    }

    void answers_data()
    {
        // The state is the one after the datagram: 2 if it was accepted, 0 if it was refused, 1 if
        // it was dropped and the link still waits.
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("updates");
        QTest::addColumn<QString>("message"); // the last one; empty: only "Connecting..."
        QTest::addColumn<QVariantMap>("changed"); // values that differ from the start
        QTest::addColumn<QString>("warning");     // pattern of the one expected warning

        using Answer = FakeSimulator;
        const QString connected = QStringLiteral("Connected to X-Plane");
        const QString error = QString::fromLatin1(kError);

        // A header without values is a full answer: it connects the link and emits updated, though
        // nothing changes.
        QTest::newRow("five bytes") << Answer::answerDatagram({}) << 2 << 1 << connected << QVariantMap() << "";
        // The fifth byte counts as much as the four letters. A refused datagram must not store its
        // values either, which the 0xFF row checks with a latitude behind the header.
        QTest::newRow("fifth byte 0") << Answer::answerDatagram({}, 0) << 0 << 0 << error << QVariantMap()
                                      << "^Cannot connect to X-Plane";
        QTest::newRow("fifth byte 0x80") << Answer::answerDatagram({}, char(0x80)) << 0 << 0 << error
                                         << QVariantMap() << "^Cannot connect to X-Plane";
        QTest::newRow("fifth byte 0xFF") << Answer::answerDatagram({{3, 1.0f}}, char(0xFF)) << 0 << 0 << error
                                         << QVariantMap() << "^Cannot connect to X-Plane";
        QTest::newRow("four bytes") << QByteArray("RREF") << 0 << 0 << error << QVariantMap()
                                    << "^Cannot connect to X-Plane";
        QTest::newRow("other tag") << QByteArray("DATA\x01", 5) << 0 << 0 << error << QVariantMap()
                                   << "^Cannot connect to X-Plane";
        // Indices run from 1 to 10. One outside is skipped without a warning, and the pairs after
        // it still count.
        QTest::newRow("indices 11 then 3") << Answer::answerDatagram({{11, 7.0f}, {3, 48.5f}}) << 2 << 1 << connected
                                           << QVariantMap{{"latitude", 48.5}} << "";
        QTest::newRow("index 0 and -1 skipped") << Answer::answerDatagram({{0, 7.0f}, {-1, 8.0f}, {4, -2.25f}}) << 2 << 1
                                                << connected << QVariantMap{{"longitude", -2.25}} << "";
        // One m/s is about 1.944 knots, so 100 m/s are 194.4 and are shown as 194.
        QTest::newRow("true airspeed 100 m/s") << Answer::answerDatagram({{7, 100.0f}, {8, 100.0f}}) << 2 << 1 << connected
                                               << QVariantMap{{"tas", 194}, {"gs", 194}} << "";
        // Rounded to the nearest whole degree without wrapping, so 360 appears and not 0.
        QTest::newRow("heading 359.5") << Answer::answerDatagram({{1, 359.5f}, {2, 359.5f}}) << 2 << 1 << connected
                                       << QVariantMap{{"heading", 360}, {"magHeading", 360}} << "";
        QTest::newRow("heading -0.5") << Answer::answerDatagram({{1, -0.5f}}) << 2 << 1 << connected
                                      << QVariantMap{{"heading", -1}} << "";
        // Metres become feet: 3048 / 0.3048 = 10000.
        QTest::newRow("elevation 3048 m") << Answer::answerDatagram({{5, 3048.0f}}) << 2 << 1 << connected
                                          << QVariantMap{{"elevation", 10000}} << "";
        // As a float, 12496.8 is slightly smaller, about 12496.7998, and gives 40999.999 ft.
        // Cutting off the fraction would yield 40999, so this row needs rounding.
        QTest::newRow("elevation 12496.8 m") << Answer::answerDatagram({{5, 12496.8f}}) << 2 << 1 << connected
                                             << QVariantMap{{"elevation", 41000}} << "";
        // Halves round away from zero: 249.5 becomes 250 and -1500.5 becomes -1501, while 5000.4
        // goes down to 5000.
        QTest::newRow("speeds, vertical speed, fuel")
            << Answer::answerDatagram({{6, 249.5f}, {9, -1500.5f}, {10, 5000.4f}}) << 2 << 1 << connected
            << QVariantMap{{"ias", 250}, {"vs", -1501}, {"fuel", 5000}} << "";
        // The same index comes twice: the first pair sets 90, the second must not replace it. An
        // unusable value costs a warning but neither the connection nor the update signal, which
        // comes once per datagram.
        QTest::newRow("NaN keeps the previous value")
            << Answer::answerDatagram({{1, 90.0f}, {1, kNaN}}) << 2 << 1 << connected
            << QVariantMap{{"heading", 90}} << "^Dataref 1 value nan";
        QTest::newRow("infinity keeps the previous value")
            << Answer::answerDatagram({{6, 120.0f}, {6, kInf}}) << 2 << 1 << connected
            << QVariantMap{{"ias", 120}} << "^Dataref 6 value inf";
        // 3e9 is above the largest int, 2147483647, and converting such a float to int is
        // undefined in C++.
        QTest::newRow("beyond int keeps the previous value")
            << Answer::answerDatagram({{10, 500.0f}, {10, 3e9f}}) << 2 << 1 << connected
            << QVariantMap{{"fuel", 500}} << "^Dataref 10 value";
        // 2e9 would fit an int, but as knots it is about 3.9e9. The limit has to be checked after
        // the conversion of units.
        QTest::newRow("knots beyond int") << Answer::answerDatagram({{7, 2e9f}}) << 2 << 1 << connected
                                          << QVariantMap() << "^Dataref 7 value";
        // Latitudes end at 90 and longitudes at 180 degrees either way; a value beyond is treated
        // like NaN.
        QTest::newRow("latitude 91") << Answer::answerDatagram({{3, 48.5f}, {3, 91.0f}}) << 2 << 1 << connected
                                     << QVariantMap{{"latitude", 48.5}} << "^Dataref 3 value 91";
        QTest::newRow("latitude NaN") << Answer::answerDatagram({{3, kNaN}}) << 2 << 1 << connected
                                      << QVariantMap() << "^Dataref 3 value nan";
        QTest::newRow("longitude -180.5") << Answer::answerDatagram({{4, 2.0f}, {4, -180.5f}}) << 2 << 1 << connected
                                          << QVariantMap{{"longitude", 2.0}} << "^Dataref 4 value -180.5";
        // A pair is an index and a float of 4 bytes each. The 4 bytes left over give a warning,
        // and the full pair before them still counts.
        QTest::newRow("partial pair") << Answer::answerDatagram({{3, 48.5f}}) + QByteArray("\x03\x00\x00\x00", 4)
                                      << 2 << 1 << connected << QVariantMap{{"latitude", 48.5}}
                                      << "^Incomplete dataref pair of 4 bytes";

        // The header and one pair take 13 bytes. The 1487 zeros added are 185 pairs of 8 bytes,
        // skipped for their index 0, and 7 bytes that make no pair.
        QByteArray biggest = Answer::answerDatagram({{3, 48.5f}});
        biggest.append(QByteArray(1500 - biggest.size(), '\0')); // index-0 pairs, then a 7-byte piece
        QTest::newRow("1500 bytes") << biggest << 2 << 1 << connected << QVariantMap{{"latitude", 48.5}}
                                    << "^Incomplete dataref pair of 7 bytes";
        // One byte over the limit. The datagram is dropped unread, so the link stays in state 1
        // instead of ending the connection.
        QTest::newRow("1501 bytes") << biggest + QByteArray(1, '\0') << 1 << 0 << QString() << QVariantMap()
                                    << "^Datagram of 1501 bytes from X-Plane dropped";
    }

    void answers()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, state);
        QFETCH(int, updates);
        QFETCH(QString, message);
        QFETCH(QVariantMap, changed);
        QFETCH(QString, warning);

        MessageLog log;
        Session session;
        QVERIFY(session.start());
        session.simulator.answer(datagram);
        // Also needed for the row that stays in state 1, where no signal tells that the datagram
        // was handled.
        settle();
        if (state == 0)
            QTRY_COMPARE(session.link->state(), 0);

        QCOMPARE(session.link->state(), state);
        QCOMPARE(session.updated.size(), updates);
        // One message comes from connecting; a second follows unless the datagram was dropped.
        QCOMPARE(session.messages.size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty()) {
            QCOMPARE(session.lastMessage(), message);
            QCOMPARE(session.lastIsError(), state == 0);
        }
        QCOMPARE(session.stated.size(), state == 1 ? 1 : 2);

        // The whole map is compared, so a value stored under the wrong name, or one that should
        // have been left alone, shows up too.
        QVariantMap expected = initialValues();
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            expected[it.key()] = it.value();
        QCOMPARE(values(*session.link), expected);

        const QStringList warnings = log.lines(QtWarningMsg);
        if (warning.isEmpty())
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        else
            QVERIFY2(warnings.size() == 1 && warnings.first().contains(QRegularExpression(warning)),
                     qPrintable(warnings.join('\n')));
        QCOMPARE(log.lines(QtInfoMsg).filter(QRegularExpression("^Airplane tracking:")).size(), updates);
        // A datagram that is not an answer ends the subscriptions at once.
        QCOMPARE(session.simulator.requests(0).size(), state == 0 ? 10 : 0);
    }

    void goldenTexts()
    {
        MessageLog log;
        Session session;
        // Taken before start(), while the link has no data at all.
        QCOMPARE(session.link->tooltip().toUtf8(), golden("tooltip-before.html"));
        QVERIFY(session.start());
        // Uses all ten indices, so no field of the texts keeps its starting value. The true
        // airspeed of 154.33 m/s, for one, comes to 300 knots.
        session.simulator.answer(FakeSimulator::answerDatagram({
            {1, 123.4f}, {2, 121.6f}, {3, 48.5f}, {4, 2.25f}, {5, 3048.0f},
            {6, 250.4f}, {7, 154.33f}, {8, 160.0f}, {9, -1500.5f}, {10, 12345.5f},
        }));
        QTRY_COMPARE(session.updated.size(), 1);
        QCOMPARE(session.link->tooltip().toUtf8(), golden("tooltip-after.html"));
        QCOMPARE(session.link->heading(), 123);
        const QStringList tracking = log.lines(QtInfoMsg).filter(QRegularExpression("^Airplane tracking:"));
        QCOMPARE(tracking.size(), 1);
        QCOMPARE(tracking.first().toUtf8(), golden("tracking.txt"));
        // States the no-break space in the source, where the golden file would show it like a
        // normal blank.
        QVERIFY(tracking.first().contains(QStringLiteral("|\u00A0IAS(kts)")));
    }

    // Datagrams from anyone but the simulator change nothing, and cannot keep
    // the link alive: the sender is both the simulator's address and its
    // port, so another port or another address does not pass.
    void foreignSenders_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("simulatorPort");
        QTest::newRow("the simulator's address, another port") << "127.0.0.1" << false;
        // The whole 127 range is loopback, so a second sender address needs no network. The
        // address differs, so the simulator's port number can be bound once more.
        QTest::newRow("another address, the simulator's port") << "127.0.0.2" << true;
    }

    void foreignSenders()
    {
        QFETCH(QString, address);
        QFETCH(bool, simulatorPort);
        MessageLog log;
        Session session;
        QVERIFY(session.start());
        QUdpSocket foreign;
        QVERIFY(foreign.bind(QHostAddress(address), simulatorPort ? session.simulator.port() : 0));
        QCOMPARE(session.link->localAddress(), QHostAddress(QHostAddress::LocalHost));
        // Sends a well-formed answer and a malformed one. From the simulator the first would
        // connect the link and the second would end the connection; from here neither may happen.
        const auto sendForeign = [&] {
            foreign.writeDatagram(FakeSimulator::answerDatagram({{3, 10.0f}, {4, 20.0f}}),
                                  QHostAddress::LocalHost, session.link->localPort());
            foreign.writeDatagram(QByteArray("XXXX"), QHostAddress::LocalHost, session.link->localPort());
        };
        QTimer repeat;
        QObject::connect(&repeat, &QTimer::timeout, &foreign, sendForeign);
        QElapsedTimer clock;
        clock.start();
        sendForeign();
        // Repeats far more often than the timeout. If foreign datagrams restarted it, the link
        // would never get to state 0.
        repeat.start(200);

        QTRY_COMPARE_WITH_TIMEOUT(session.link->state(), 0, 5000);
        repeat.stop();
        QVERIFY(clock.elapsed() >= 2500); // a coarse timer may end up to 5 % early
        QCOMPARE(session.updated.size(), 0);
        QCOMPARE(session.stated.size(), 2); // never connected
        QVERIFY(!session.link->position().isValid());
        QCOMPARE(session.lastMessage(), QString::fromLatin1(kError));
        QCOMPARE(log.count(QtWarningMsg, "^Timeout for dataref answer$"), 1);
        QCOMPARE(log.count(QtWarningMsg, "^Ignoring datagrams from"), 1);
        // Two datagrams go out at once and two more every 200 ms, which makes about 26 in 2500 ms.
        // Each is logged at debug level, while the warning comes just once.
        QVERIFY(log.count(QtDebugMsg, "^Datagram from .* ignored$") >= 20);

        // Nor do they disturb a live link.
        session.simulator.clearRequests();
        session.link->connect();
        QVERIFY(session.simulator.waitForRequests(10));
        session.simulator.answer(FakeSimulator::answerDatagram({{3, 48.5f}}));
        QTRY_COMPARE(session.link->state(), 2);
        sendForeign();
        settle();
        QCOMPARE(session.link->state(), 2);
        QCOMPARE(session.link->position().latitude(), 48.5);
        // Still the one update from the simulator's own answer.
        QCOMPARE(session.updated.size(), 1);
        QCOMPARE(log.count(QtWarningMsg, "^Ignoring datagrams from"), 2); // once per connection
        session.link->disconnect();
    }

    // The bad datagram ends the connection while three good ones wait behind it. They must not
    // count for the closed connection, nor for the one opened next.
    void connectAfterBadDatagramWithMorePending()
    {
        Session session;
        QVERIFY(session.start());
        // All sent before the link reads: they are pending together.
        session.simulator.answer("XXXX");
        for (int i = 0; i < 3; ++i)
            session.simulator.answer(FakeSimulator::answerDatagram({{3, 10.0f + i}}));
        QTRY_COMPARE(session.link->state(), 0);
        // Gives the waiting datagrams time to be handled, should the link still read them.
        settle();
        QCOMPARE(session.updated.size(), 0);

        session.simulator.clearRequests();
        session.link->connect();
        QVERIFY(session.simulator.waitForRequests(10));
        session.simulator.answer(FakeSimulator::answerDatagram({{3, 48.5f}}));
        QTRY_COMPARE(session.link->state(), 2);
        // A leftover would have given 10, 11 or 12 instead.
        QCOMPARE(session.link->position().latitude(), 48.5);
    }

    void answerAfterDisconnect()
    {
        Session session;
        QVERIFY(session.start());
        session.simulator.answer(FakeSimulator::answerDatagram({{3, 48.5f}}));
        QTRY_COMPARE(session.updated.size(), 1);
        session.link->disconnect();
        QCOMPARE(session.link->state(), 0);
        // Counts taken after disconnect(), so anything more comes from the late answer or a timer
        // still running.
        const int messages = int(session.messages.size());
        const int stated = int(session.stated.size());

        session.simulator.answer(FakeSimulator::answerDatagram({{3, 10.0f}}));
        // Longer than the answer timeout, so a timer that disconnect() failed to stop would have
        // fired by now.
        QTest::qWait(XpConnect::AnswerTimeout + 500);
        QCOMPARE(session.updated.size(), 1);
        // Disconnecting keeps the last position.
        QCOMPARE(session.link->position().latitude(), 48.5);
        QCOMPARE(session.messages.size(), messages);
        QCOMPARE(session.stated.size(), stated);
    }

    // The timeout guards a connected link as well as one that waits for its first answer.
    void lostLinkTimesOut()
    {
        MessageLog log;
        Session session;
        QVERIFY(session.start());
        session.simulator.answer(FakeSimulator::answerDatagram({}));
        QTRY_COMPARE(session.link->state(), 2);
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(session.link->state(), 0, 5000);
        QVERIFY(clock.elapsed() >= 2500); // a coarse timer may end up to 5 % early
        QCOMPARE(session.lastMessage(), QString::fromLatin1(kError));
        QVERIFY(session.lastIsError());
        QCOMPARE(log.count(QtWarningMsg, "^Timeout for dataref answer$"), 1);
        QCOMPARE(log.count(QtWarningMsg, "^Cannot connect to X-Plane"), 1);
        // The list isn't cleared here, so 20 is the ten subscriptions plus the ten requests that
        // end them.
        QVERIFY(session.simulator.waitForRequests(20));
        QCOMPARE(session.simulator.requests(0).size(), 10);
    }

    void destructionEndsTheSubscriptions()
    {
        Session session;
        QVERIFY(session.start());
        session.simulator.answer(FakeSimulator::answerDatagram({}));
        QTRY_COMPARE(session.link->state(), 2);
        // Destroys the link alone, without disconnect(), while the simulator keeps listening for
        // what the destructor sends.
        session.link.reset();
        QVERIFY(session.simulator.waitForRequests(20));
        QCOMPARE(session.simulator.requests(0).size(), 10);
    }

    // QML finds these by name at run time, so a renamed property or a wrong notify signal would
    // still compile.
    void propertiesForTheQml()
    {
        const QMetaObject& meta = XpConnect::staticMetaObject;
        const QList<QPair<const char*, const char*>> expected{
            {"state", "stated"}, {"position", "updated"}, {"heading", "updated"}, {"tooltip", "updated"}};
        for (const auto& [name, signal] : expected) {
            // An unknown name gives index -1 and an invalid property, which the next line catches.
            const QMetaProperty property = meta.property(meta.indexOfProperty(name));
            QVERIFY2(property.isValid(), name);
            QCOMPARE(property.notifySignal().name(), QByteArray(signal));
        }
        QVERIFY(!meta.property(meta.indexOfProperty("tooltip")).isWritable());
        // Only signals, slots and invokable methods are found this way, so one turned into a plain
        // C++ method fails here.
        QVERIFY(meta.indexOfMethod("connect()") >= 0);
        QVERIFY(meta.indexOfMethod("disconnect(bool)") >= 0);
        QVERIFY(meta.indexOfMethod("disconnect()") >= 0);
    }

private:
    // Held by pointer so that it is created in initTestCase and not together with the test object.
    std::unique_ptr<AirplaneListModel> m_airplanes;
};

// As the class with Q_OBJECT is defined in this .cpp file, moc's output has to be included after
// it.
NAVQUILL_TEST_MAIN(TestXpConnect)

#include "tst_xpconnect.moc"
