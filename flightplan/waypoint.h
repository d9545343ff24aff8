#pragma once

#include "flightplan/linkeditem.h"
#include "items/baseitem.h"

#include <QByteArray>
#include <QGeoCoordinate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Airplane;
class Point;
class Procedure;
class Segment;

// One entry of the flight plan: a database point, what the plan says about
// flying over it, and the values the recompute writes into it. Properties
// are constant: views read them again on every Flightplan::modified.
class Waypoint : public LinkedItem
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString rawCode READ rawCode CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString typeString READ typeString CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString route READ route CONSTANT)
    Q_PROPERTY(QString airway READ airway CONSTANT)
    Q_PROPERTY(QString inAirway READ inAirway CONSTANT)
    Q_PROPERTY(double latitude READ latitude CONSTANT)
    Q_PROPERTY(double longitude READ longitude CONSTANT)
    Q_PROPERTY(QString latitudeShort READ latitudeShort CONSTANT)
    Q_PROPERTY(QString longitudeShort READ longitudeShort CONSTANT)
    Q_PROPERTY(QString latitudeShortRte READ latitudeShortRte CONSTANT)
    Q_PROPERTY(QString longitudeShortRte READ longitudeShortRte CONSTANT)
    Q_PROPERTY(int altitude READ altitudeOrZero CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)
    Q_PROPERTY(QString altitudeIcon READ altitudeIcon CONSTANT)
    Q_PROPERTY(QString top READ topText CONSTANT)
    Q_PROPERTY(QString iasString READ iasString CONSTANT)
    Q_PROPERTY(int ias READ ias CONSTANT)
    Q_PROPERTY(int gs READ gs CONSTANT)
    Q_PROPERTY(QString next READ nextCode CONSTANT)
    Q_PROPERTY(int headingToNext READ headingToNext CONSTANT)
    Q_PROPERTY(double distanceToNext READ distanceToNext CONSTANT)
    Q_PROPERTY(double remainingDistance READ remainingDistance CONSTANT)
    Q_PROPERTY(int altDiff READ altDiff CONSTANT)
    Q_PROPERTY(int verticalSpeed READ verticalSpeed CONSTANT)
    Q_PROPERTY(double slope READ slope CONSTANT)
    Q_PROPERTY(int temperature READ temperatureInt CONSTANT)
    Q_PROPERTY(int timeToNext READ timeToNext CONSTANT)
    Q_PROPERTY(int elapsedTime READ elapsedTime CONSTANT)
    Q_PROPERTY(int burnedFuel READ burnedFuel CONSTANT)
    Q_PROPERTY(int remainingFuel READ remainingFuel CONSTANT)
    Q_PROPERTY(QString comment READ comment CONSTANT)
    Q_PROPERTY(QString procedureIdentifier READ procedureIdentifier CONSTANT)
    Q_PROPERTY(QString procedureType READ procedureType CONSTANT)
    Q_PROPERTY(QString runwayEnd READ runwayEnd CONSTANT)
    Q_PROPERTY(QString descriptionTxt READ descriptionTxt CONSTANT)
    Q_PROPERTY(QString descriptionKml READ descriptionKml CONSTANT)

public:
    enum Phase { NoPhase = 0, INI = 1, CLB = 2, CRU = 3, DES = 4, APP = 5 };
    Q_ENUM(Phase)
    enum Top { NoTop = 0, TOC = 1, TOD = 2, APO = 3 };
    Q_ENUM(Top)

    enum Roles {
        Altitude = BaseItem::BaseRoleWaypoint,
        IndicatedAirSpeed,
        HeadingToNext,
        DistanceToNext,
        FlownDistance,
        RemainingDistance,
        Airway,
        TimeToNext,
        ElapsedTime,
        RemainingTime,
        BurnedFuel,
        RemainingFuel,
        Comment,
        ToolTip,
        IsFirst,
        IsLast,
        IsDepartureAirport,
        IsArrivalAirport,
        AltitudeIcon,
        IsTOC,
        IsTOD,
        ProcedureUID,
        ProcedureIdentifier,
        ProcedureType,
        ProcedureAllTransitions,
        ProcedureMainTransition,
        RunwayEnd,
        Path,
    };
    Q_ENUM(Roles)

    explicit Waypoint(Point* point);
    Waypoint(const Waypoint& other);
    ~Waypoint() override;

    // The same point (pointer identity).
    bool operator==(const Waypoint& other) const { return m_point == other.m_point; }

    Point* point() const { return m_point; }
    Waypoint* previousWaypoint() const;
    Waypoint* nextWaypoint() const;
    QString uid() const;
    QGeoCoordinate coordinate() const;
    QString codeAndDescription() const;
    int elevation() const;

    int phase() const { return m_phase; }
    void setPhase(int phase) { m_phase = phase; }
    int topValue() const { return m_top; }
    bool isToc() const { return m_top == TOC || m_top == APO; }
    bool isTod() const { return m_top == TOD || m_top == APO; }
    QString phaseString(bool shortText, bool dashes) const;
    QString topString(bool shortText, bool dashes) const;

    // -1 when none.
    int altitudeValue() const { return m_altitude; }
    void setAltitude(int feet, bool applyConstraints);
    void setSpeed(double value, bool applyMax);
    // Knots as stored, 0 for none.
    void setIas(int knots) { m_ias = knots; }
    int minalt() const { return m_minalt; }
    int maxalt() const { return m_maxalt; }
    int maxias() const { return m_maxias; }
    void setMinalt(int feet) { m_minalt = feet; }
    void setMaxalt(int feet) { m_maxalt = feet; }
    void setMaxias(int knots) { m_maxias = knots; }
    void setComment(const QString& comment) { m_comment = comment; }
    Procedure* procedure() const { return m_procedure; }
    void setProcedure(Procedure* procedure) { m_procedure = procedure; }
    int procedureTypeValue() const;
    Segment* segment() const { return m_segment; }
    double flownDistance() const { return m_flownDistance; }
    double distanceTo(const Waypoint* other) const;
    void setRunwayEnd(const QString& end);

    // A table cell edit: true for the roles it handles.
    bool setData(int role, const QVariant& value);
    QVariant data(int role) const;
    static QHash<int, QByteArray> roleNames();

    // The leg that starts here; the totals are added to when given.
    // cruiseTas times a two-waypoint plan.
    void compute(double* distance, int* time, int* fuel, int cruiseTas);
    void compute(double* distance, int* time, int* fuel, int cruiseTas, const Airplane& airplane);
    void setRemaining(int totalTime, int takeoffFuel, double totalDistance);

    // What the plan says about this point, and the leg to the next one:
    // complete "<body>" texts for the details panel.
    QString tooltipHtml() const;
    QString nextLegHtml() const;
    // Both blocks without icons, for the tooltips.
    QString tooltipText() const;
    // The placemark id of the KML export: the code when it is an XML name,
    // else made one; a code the plan repeats gets "_" and its row.
    Q_INVOKABLE QString kmlId() const;

    // The leg to the next waypoint as drawn on the map, halfway through the
    // turns at both ends; empty for the last waypoint.
    QVariantList path() const;
    // Where the route meets this waypoint: a runway threshold or the point.
    QGeoCoordinate legPosition() const;
    // steps points of the turn at w; empty without both neighbours.
    static QVariantList turnPoints(const Waypoint* w, int steps);
    QString logText() const;
    QString profileLogText() const;

    // The code of a coordinate point: 488566N0023522E.
    static QString coordinateCode(const QGeoCoordinate& coordinate);

    // Properties.
    QString code() const;
    QString rawCode() const;
    int type() const;
    QString typeString() const;
    QString icon() const;
    QString route() const;
    QString airway() const;
    QString inAirway() const;
    double latitude() const;
    double longitude() const;
    QString latitudeShort() const;
    QString longitudeShort() const;
    QString latitudeShortRte() const;
    QString longitudeShortRte() const;
    int altitudeOrZero() const { return m_altitude == -1 ? 0 : m_altitude; }
    int level() const;
    QString altitudeIcon() const;
    QString topText() const { return topString(true, false); }
    QString iasString() const;
    int ias() const { return m_ias; }
    int tas() const { return m_tas; }
    int gs() const { return m_gs; }
    QString nextCode() const;
    int headingToNext() const { return m_headingToNext; }
    double distanceToNext() const { return m_distanceToNext; }
    double remainingDistance() const { return m_remainingDistance; }
    int altDiff() const { return m_altDiff; }
    int verticalSpeed() const { return m_verticalSpeed; }
    double slope() const { return m_slope; }
    double temperature() const { return m_temperature; }
    int temperatureInt() const { return int(m_temperature); }
    double pressure() const { return m_pressure; }
    int timeToNext() const { return m_timeToNext; }
    int elapsedTime() const { return m_elapsedTime; }
    int remainingTime() const { return m_remainingTime; }
    int burnedFuel() const { return m_burnedFuel; }
    int remainingFuel() const { return m_remainingFuel; }
    QString comment() const { return m_comment; }
    QString procedureIdentifier() const;
    QString procedureType() const;
    QString runwayEnd() const { return m_runwayEnd; }
    QString descriptionTxt() const;
    QString descriptionKml() const;

private:
    // The two halves of the coordinate text, split at ",".
    QStringList coordinateParts() const;
    QString speedText(bool force) const;
    // The note after the IAS of the waypoint block.
    QString speedNote() const;

    Point* m_point;
    int m_phase = NoPhase;
    int m_top = NoTop;
    int m_altitude = -1;
    int m_ias = 0;
    QString m_comment;
    int m_headingToNext = -1;
    double m_distanceToNext = 0.0;
    double m_flownDistance = 0.0;
    double m_remainingDistance = 0.0;
    int m_tas = 0;
    int m_gs = 0;
    double m_temperature = -274.0;
    double m_pressure = 0.0;
    int m_altDiff = 100001;
    int m_timeToNext = 0;
    int m_elapsedTime = 0;
    int m_remainingTime = 0;
    int m_burnedFuel = 0;
    int m_remainingFuel = 0;
    double m_slope = 5001.0;
    int m_verticalSpeed = 5001;
    Segment* m_segment = nullptr;
    QString m_runwayEnd;
    Procedure* m_procedure = nullptr;
    int m_minalt = -1;
    int m_maxalt = -1;
    int m_maxias = 0;
};
