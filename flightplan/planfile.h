#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

class Flightplan;
class XmlStreamReader;
class XmlStreamWriter;

// The "flightplan" element of an ".fpxml" document. A read fills these
// values only; the plan, its header, procedures and airplane change once
// the whole document has been read and checked, so a broken file changes
// nothing and adds no point to the store.
class PlanFile
{
    Q_DECLARE_TR_FUNCTIONS(PlanFile)

public:
    // One "waypoint" element as stored.
    struct Entry
    {
        QString uid;
        int type = 0;
        double latitude = 0.0;
        double longitude = 0.0;
        int altitude = -1;
        int minalt = -1;
        int maxalt = -1;
        int ias = 0;
        int maxias = 0;
        QString comment;
        QString runwayEnd;
        qint64 line = 0;
    };

    // The header values start as the plan's: an empty element keeps them.
    explicit PlanFile(const Flightplan* plan);

    static void write(const Flightplan* plan, XmlStreamWriter* writer);

    // The whole "flightplan" element; on false the reader holds the message.
    bool read(XmlStreamReader* reader);
    // Every point the store lacks must come back at a valid position.
    bool check(QString* error) const;
    // Brings every number read into the range the program works with: a
    // value outside becomes the nearest limit, with a warning naming the
    // field. No value stops the plan from opening.
    void limit();
    // Header, procedures, load factor, airplane, then the waypoints in one
    // bulk insert at the head of the plan.
    void apply(Flightplan* plan) const;

    const QList<Entry>& entries() const { return m_entries; }

    // The failure text of both plan readers for a plan over the limit.
    static QString tooManyWaypoints(qint64 count);

private:
    static void writeGeneral(const Flightplan* plan, XmlStreamWriter* writer);
    static void writeTerminal(const Flightplan* plan, XmlStreamWriter* writer);
    static void writeFuel(XmlStreamWriter* writer);
    static void writeWeight(const Flightplan* plan, XmlStreamWriter* writer);
    static void writeWaypoint(const class Waypoint* waypoint, XmlStreamWriter* writer);

    bool readGeneral(XmlStreamReader* reader);
    bool readTerminal(XmlStreamReader* reader);
    bool readFuel(XmlStreamReader* reader);
    bool readWeight(XmlStreamReader* reader);
    bool readWaypoint(XmlStreamReader* reader, Entry* entry);

    QDateTime m_modificationtime;
    QDateTime m_departuretime;
    QString m_company;
    QString m_number;
    QString m_pic;
    int m_sequence = 0;
    QString m_airplane;
    int m_cruiselvl = 0;
    int m_cruisetas = 0;
    int m_transition = 0;
    QString m_alternate;
    QString m_sid;
    QString m_star;
    QString m_appch;
    int m_loadfactor = 0;
    QList<Entry> m_entries;
};
