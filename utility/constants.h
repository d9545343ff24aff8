/*
 * Gives QML a read-only set of numbers, flags and texts through one object whose getters return
 * fixed values. The two texts and the waypoint limit also have static access, so native code needs
 * no instance, and the matching getters forward to those statics to keep both sides equal. Nothing
 * here enforces a limit; that is left to whoever reads it.
 */
#pragma once

#include <QObject>
#include <QString>

// Fixed limits and minimum map zoom levels offered to the QML as "constants".
class Constants : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool debug READ debug CONSTANT)
    Q_PROPERTY(QString linkColor READ linkColor CONSTANT)
    Q_PROPERTY(double minzoomNdb READ minzoomNdb CONSTANT)
    Q_PROPERTY(double minzoomVorDme READ minzoomVorDme CONSTANT)
    Q_PROPERTY(double minzoomFix READ minzoomFix CONSTANT)
    Q_PROPERTY(double minzoomAirport READ minzoomAirport CONSTANT)
    Q_PROPERTY(double minzoomPoint READ minzoomPoint CONSTANT)
    Q_PROPERTY(double minzoomLowSegment READ minzoomLowSegment CONSTANT)
    Q_PROPERTY(double minzoomHighSegment READ minzoomHighSegment CONSTANT)
    Q_PROPERTY(double minzoomTrackSegment READ minzoomTrackSegment CONSTANT)
    Q_PROPERTY(double minzoomAirportGround READ minzoomAirportGround CONSTANT)
    Q_PROPERTY(double minAsMach READ minAsMach CONSTANT)
    Q_PROPERTY(double maxAsMach READ maxAsMach CONSTANT)
    Q_PROPERTY(double minAsKts READ minAsKts CONSTANT)
    Q_PROPERTY(double maxAsKts READ maxAsKts CONSTANT)
    Q_PROPERTY(int minVs READ minVs CONSTANT)
    Q_PROPERTY(int maxVs READ maxVs CONSTANT)
    Q_PROPERTY(int minAlt READ minAlt CONSTANT)
    Q_PROPERTY(int maxAlt READ maxAlt CONSTANT)
    Q_PROPERTY(int minRwyLen READ minRwyLen CONSTANT)
    Q_PROPERTY(int maxRwyLen READ maxRwyLen CONSTANT)
    Q_PROPERTY(int maxWeight READ maxWeight CONSTANT)
    Q_PROPERTY(int maxPassengers READ maxPassengers CONSTANT)
    Q_PROPERTY(int maxCargo READ maxCargo CONSTANT)
    Q_PROPERTY(int maxFuel READ maxFuel CONSTANT)
    Q_PROPERTY(QString outputFmsPlans READ outputFmsPlans CONSTANT)
    Q_PROPERTY(int maxWaypoints READ maxWaypoints CONSTANT)

public:
    // Far above any real plan; the plan readers refuse a longer one.
    static constexpr int MaxWaypoints = 5000;

    // The object has no state of its own, so several instances would give the same answers.
    explicit Constants(QObject* parent = nullptr) : QObject(parent) {}

    // Read directly by native code (the rich-text links, the exporter).
    static const QString& linkColorText();
    static const QString& outputFmsPlansText();

    // The properties are declared CONSTANT and have no change signal, so a QML binding does not
    // follow a later change. Any getter here must therefore keep returning the same value for the
    // object's whole life.
    bool debug() const { return false; }
    QString linkColor() const { return linkColorText(); }
    // Each kind of map item has its own threshold. At zoom 7 the airport and high segment levels
    // (6.0) are passed, while the low segment (7.5) and fix (8.5) levels are not.
    double minzoomNdb() const { return 3.0; }
    double minzoomVorDme() const { return 5.2; }
    double minzoomFix() const { return 8.5; }
    double minzoomAirport() const { return 6.0; }
    double minzoomPoint() const { return 3.0; }
    double minzoomLowSegment() const { return 7.5; }
    double minzoomHighSegment() const { return 6.0; }
    double minzoomTrackSegment() const { return 3.0; }
    double minzoomAirportGround() const { return 10.0; }
    // The lower bounds for Mach, knots and minVs lie above zero, so zero is outside those ranges,
    // whereas minAlt and minRwyLen include it.
    double minAsMach() const { return 0.01; }
    double maxAsMach() const { return 5.0; }
    double minAsKts() const { return 6.0; }
    double maxAsKts() const { return 8000.0; }
    int minVs() const { return 1; }
    int maxVs() const { return 5000; }
    int minAlt() const { return 0; }
    int maxAlt() const { return 100000; }
    int minRwyLen() const { return 0; }
    int maxRwyLen() const { return 100000; }
    int maxWeight() const { return 1000000; }
    int maxPassengers() const { return 1000; }
    int maxCargo() const { return 500000; }
    int maxFuel() const { return 500000; }
    QString outputFmsPlans() const { return outputFmsPlansText(); }
    // Forwards the static constant so that QML and the native plan readers share one limit; change
    // the number there, not here.
    int maxWaypoints() const { return MaxWaypoints; }
};
