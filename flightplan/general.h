/*
 * Holds the header values of a flight plan and offers them to both C++ and QML. Stored values are
 * plain members bound as MEMBER properties, while codes, names, bounds and texts are read-only and
 * come from getters. A write through a property emits modified() when the value differs; the C++
 * setters only assign, so code that uses them has to see to the notification itself. PlanFile
 * copies the stored values out when it is built, and its apply() puts them back through the
 * setters.
 */
#pragma once

#include <QDateTime>
#include <QGeoRectangle>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QVariantList>

class Flightplan;
class WaypointList;

// The plan's header: times, crew and flight data, cruise figures, the
// alternate, and values derived from the first and last waypoints.
class General : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString departureCode READ departureCode NOTIFY modified)
    Q_PROPERTY(QString arrivalCode READ arrivalCode NOTIFY modified)
    Q_PROPERTY(QString departureName READ departureName NOTIFY modified)
    Q_PROPERTY(QString arrivalName READ arrivalName NOTIFY modified)
    Q_PROPERTY(QString shortName READ shortName NOTIFY modified)
    Q_PROPERTY(QString fileName READ fileName NOTIFY modified)
    Q_PROPERTY(QString suggestedFileName READ suggestedFileName NOTIFY modified)
    Q_PROPERTY(QVariantList waypointuids READ waypointuids NOTIFY modified)
    Q_PROPERTY(QVariantList segmentuids READ segmentuids NOTIFY modified)
    Q_PROPERTY(QGeoRectangle bounding READ bounding NOTIFY modified)
    Q_PROPERTY(QString ofp READ ofp NOTIFY modified)
    Q_PROPERTY(QDateTime modificationtime MEMBER m_modificationtime NOTIFY modified)
    Q_PROPERTY(QDateTime departuretime MEMBER m_departuretime NOTIFY modified)
    Q_PROPERTY(int departureseconds READ departureseconds NOTIFY modified)
    Q_PROPERTY(QString company MEMBER m_company NOTIFY modified)
    Q_PROPERTY(QString number MEMBER m_number NOTIFY modified)
    Q_PROPERTY(QString pic MEMBER m_pic NOTIFY modified)
    Q_PROPERTY(int sequence MEMBER m_sequence NOTIFY modified)
    Q_PROPERTY(int cruiselvl MEMBER m_cruiselvl NOTIFY modified)
    Q_PROPERTY(int cruisetas MEMBER m_cruisetas NOTIFY modified)
    Q_PROPERTY(int transition MEMBER m_transition NOTIFY modified)
    Q_PROPERTY(QString performance READ performance NOTIFY modified)
    Q_PROPERTY(QString alternate MEMBER m_alternate NOTIFY modified)

public:
    General(WaypointList* list, QRecursiveMutex* mutex, Flightplan* plan);

    // The plan was cleared: values for a new plan with the current airplane.
    void reset();

    QString departureCode() const;
    QString arrivalCode() const;
    QString departureName() const;
    QString arrivalName() const;
    QString shortName() const;
    QString fileName() const;
    QString suggestedFileName() const;
    QVariantList waypointuids() const;
    QVariantList segmentuids() const;
    QGeoRectangle bounding() const;
    QString ofp() const;
    int departureseconds() const;
    QString performance() const;

    QDateTime modificationtime() const { return m_modificationtime; }
    // Assigns without emitting modified(), as do the other setters here, so a batch of them raises
    // no signal for each value.
    void setModificationtime(const QDateTime& time) { m_modificationtime = time; }
    QDateTime departuretime() const { return m_departuretime; }
    void setDeparturetime(const QDateTime& time) { m_departuretime = time; }
    QString company() const { return m_company; }
    void setCompany(const QString& company) { m_company = company; }
    QString number() const { return m_number; }
    void setNumber(const QString& number) { m_number = number; }
    QString pic() const { return m_pic; }
    void setPic(const QString& pic) { m_pic = pic; }
    int sequence() const { return m_sequence; }
    void setSequence(int sequence) { m_sequence = sequence; }
    int cruiselvl() const { return m_cruiselvl; }
    // The level counts hundreds of feet: PlanFile::limit() bounds it by the altitude limits
    // divided by 100, so a limit of 40000 ft would allow up to 400.
    void setCruiselvl(int level) { m_cruiselvl = level; }
    int cruisetas() const { return m_cruisetas; }
    void setCruisetas(int knots) { m_cruisetas = knots; }
    int transition() const { return m_transition; }
    // Full feet, unlike the cruise level: PlanFile::limit() applies the same altitude limits
    // undivided.
    void setTransition(int feet) { m_transition = feet; }
    QString alternate() const { return m_alternate; }
    void setAlternate(const QString& code) { m_alternate = code; }

signals:
    // Shared by all properties above, so one change makes every QML binding on this object read
    // its value again, the derived ones included.
    void modified();

private:
    // The codes of the first and last waypoints; empty when the plan is.
    bool endCodes(QString* first, QString* last) const;

    QDateTime m_modificationtime;
    QDateTime m_departuretime;
    QString m_company;
    QString m_number;
    QString m_pic;
    // A new object starts with 1, the lowest sequence PlanFile::limit() lets through.
    int m_sequence = 1;
    int m_cruiselvl = -1;
    int m_cruisetas = 0;
    int m_transition = -1;
    QString m_alternate;
    WaypointList* m_list;
    // Handed in by the creator, so it can be shared; being recursive, it may be locked again by a
    // thread that already holds it.
    QRecursiveMutex* m_mutex;
    Flightplan* m_plan;
};
