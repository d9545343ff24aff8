#pragma once

#include <QByteArray>
#include <QGeoCoordinate>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

// Tracks the simulator's airplane over X-Plane's UDP dataref interface: it
// subscribes to ten datarefs ("RREF" requests, one answer a second) and
// publishes position, heading, a tooltip, a connection state and status
// messages. Only datagrams from the host and port of the current connection
// count; everything else is dropped.
class XpConnect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stated)
    Q_PROPERTY(QGeoCoordinate position READ position WRITE setPosition NOTIFY updated)
    Q_PROPERTY(int heading READ heading WRITE setHeading NOTIFY updated)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY updated)

public:
    enum State { Disconnected = 0, Connecting = 1, Connected = 2 };

    static constexpr int AnswerTimeout = 3000;   // ms
    static constexpr quint16 DefaultPort = 49000;
    static constexpr int RequestSize = 413;
    static constexpr int NameSize = 400;
    static constexpr qint64 MaxDatagramSize = 1500; // ten datarefs take 85 bytes
    static constexpr int DatarefCount = 10;

    explicit XpConnect(QObject* parent = nullptr);
    ~XpConnect() override;

    // The QML calls these names; inside the class QObject::connect is
    // written out.
    Q_INVOKABLE void connect();
    Q_INVOKABLE void disconnect(bool error = false);

    int state() const { return m_state; }
    void setState(int state);
    QGeoCoordinate position() const { return m_position; }
    void setPosition(const QGeoCoordinate& position);
    int heading() const { return m_trueHeading; }
    void setHeading(int heading);
    QString tooltip() const;

    int magHeading() const { return m_magHeading; }
    int elevation() const { return m_elevation; } // feet
    int ias() const { return m_ias; }
    int tas() const { return m_tas; }
    int gs() const { return m_gs; }
    int vs() const { return m_vs; }
    int fuel() const { return m_fuel; }

    // The local end of the link (null before the first connect).
    QHostAddress localAddress() const { return m_socket.localAddress(); }
    quint16 localPort() const { return m_socket.localPort(); }

signals:
    void message(const QString& text, bool error);
    void stated();
    void updated();

private:
    void readAnswers();
    void onTimeout();
    bool bindFor(const QHostAddress& host);
    void sendRequests(qint32 frequency);
    void discardPending();
    bool fromSimulator(const QHostAddress& sender, quint16 senderPort);
    void storePairs(const QByteArray& datagram);
    void storeValue(qint32 index, float value);
    void logTracking() const;

    QUdpSocket m_socket;
    QHostAddress m_host;
    int m_port = 0;
    QTimer m_answerTimer;
    int m_state = Disconnected;
    QGeoCoordinate m_position;
    int m_trueHeading = -1;
    int m_magHeading = -1;
    int m_elevation = 0;
    int m_ias = 0;
    int m_tas = 0;
    int m_gs = 0;
    int m_vs = 0;
    int m_fuel = 0;
    QSet<QString> m_warnedSenders; // foreign senders already warned about in this connection
};
