#pragma once

#include <QCoreApplication>
#include <QDataStream>
#include <QGeoCoordinate>
#include <QMetaType>
#include <QObject>
#include <QString>

class Point;

// One leg of a terminal procedure in ARINC 424 terms (one CIFP line). A
// full data set holds millions of legs and the queries copy them, so this
// is a plain value: implicitly shared strings and packed numbers, no
// QObject. Fix and navaid are kept as identifiers and resolved in the
// database on every request, so a leg stays valid across a reload.
class Record
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(Record)

public:
    Record() = default;
    Record(int sequence, int routeType, const QString& transition, const QString& fix, const QString& navaid,
           const QString& terminal, const QString& region, quint32 description, int turnDirection,
           int pathTerminator, int course, double distanceOrTime, int isTime, int altitudeDescription,
           int altitude1, int altitude2, int transitionAltitude, int speedLimit, double rho, int theta);

    // Every field, in declaration order; floats as floats (a NaN equals nothing).
    bool operator==(const Record& other) const;
    bool operator!=(const Record& other) const { return !(*this == other); }

    int sequence() const { return m_sequence; }
    int routeType() const { return m_routeType; }
    const QString& transition() const { return m_transition; }
    const QString& fix() const { return m_fix; }
    const QString& navaid() const { return m_navaid; }
    const QString& terminal() const { return m_terminal; }
    const QString& region() const { return m_region; }
    quint32 description() const { return m_description; }
    int turnDirection() const { return m_turnDirection; }
    int pathTerminator() const { return m_pathTerminator; }
    int course() const { return m_course; }
    double distanceOrTime() const { return m_distanceOrTime; }
    int isTime() const { return m_isTime; }
    int altitudeDescription() const { return m_altitudeDescription; }
    int altitude1() const { return m_altitude1; }
    int altitude2() const { return m_altitude2; }
    int transitionAltitude() const { return m_transitionAltitude; }
    float rho() const { return m_rho; }
    int theta() const { return m_theta; }

    // Resolution in the database, uncached: region/terminal, region/ENRT,
    // then terminal alone; a miss warns, an empty identifier does not.
    Point* fixPoint() const;
    Point* navaidPoint() const;
    QString fixUid() const;
    QString navaidUid() const;
    QGeoCoordinate fixCoordinate() const;
    QGeoCoordinate navaidCoordinate() const;

    int minAltitude() const;
    int maxAltitude() const;
    int speedLimit() const { return m_speedLimit > 0 ? m_speedLimit : 0; }

    bool isIaf() const;
    bool isFacf() const;
    bool isFaf() const;
    bool isFlyOver() const;
    bool isStepdown() const;
    bool isHolding() const;
    bool isProcedureEnd() const;
    bool isMissedApproachPoint() const;

    // Decoders of the CIFP codes; unknown codes warn and give -1.
    static int routeTypeFromString(int procedureType, const QString& code);
    static int pathTerminatorFromString(const QString& code);
    static int altitudeDescriptionFromString(const QString& code);
    static int turnDirectionFromString(const QString& code);
    static quint32 packDescription(const QString& text);

    static QString routeTypeString(int routeType);
    QString routeTypeString() const { return routeTypeString(m_routeType); }

    // Texts. With links false they are plain text, data values as stored;
    // with links true they are HTML with the fix and navaid as link cells.
    QString legText(bool links) const;
    QString summaryHtml(bool links) const;
    QString toDebugString() const;
    QString fixText(bool links) const;
    QString navaidText(bool links) const;
    QString courseString() const;
    QString thetaString() const;
    QString rhoString() const;
    QString distanceString() const;
    QString altitude1String() const;
    QString altitude2String() const;
    QString sequenceString() const;
    QString altitudeText() const;
    QString speedText() const;
    QString turnDirectionString() const;
    static QString unpackDescription(quint32 description);

    enum PathTerminators { IF, TF, CF, DF, FA, FC, FD, FM, CA, CD, CI, CR, RF, AF, VA, VD, VI, VM, VR, PI, HA, HF, HM };

private:
    Point* resolve(const QString& identifier, const char* missing) const;
    // Character 1 to 4 of the packed description.
    char descriptionChar(int position) const;
    QString reversalCourse() const;

    // Strings first and the narrow numbers packed after them keep a leg small.
    QString m_transition;
    QString m_fix;
    QString m_navaid;
    QString m_terminal;
    QString m_region;
    float m_distanceOrTime = 0.0f;
    float m_rho = 0.0f;
    quint32 m_description = 0;
    qint16 m_sequence = 0;
    qint16 m_course = 0;
    qint16 m_altitude1 = 0;
    qint16 m_altitude2 = 0;
    qint16 m_transitionAltitude = 0;
    qint16 m_speedLimit = 0;
    qint16 m_theta = 0;
    qint8 m_routeType = 0;
    qint8 m_turnDirection = 0;
    qint8 m_pathTerminator = 0;
    qint8 m_isTime = 0;
    qint8 m_altitudeDescription = 0;

    friend QDataStream& operator<<(QDataStream& stream, const Record& record);
    friend QDataStream& operator>>(QDataStream& stream, Record& record);
};

Q_DECLARE_METATYPE(Record)

// The leg record of the database file.
QDataStream& operator<<(QDataStream& stream, const Record& record);
QDataStream& operator>>(QDataStream& stream, Record& record);
