/*
 * Declares a router that also keeps the state of a dialog: both airports' candidate points, their
 * names and the chosen index for each end. The dialog calls setDeparture() and setArrival() first,
 * which fill the candidates, and may then change the choice with setOutput() or setInput() before
 * a route is activated. Both ends run through the same two private helpers, which reach the
 * members of one end through an End.
 */
#pragma once

#include "flightplan/router.h"

#include <QList>
#include <QString>
#include <QStringList>

class Flightplan;
class Point;

// The route generator dialog's backend: the departure and arrival airports,
// their SID exits and STAR entries with a choice of each, and the activation
// of the route the router found.
class Generator : public Router
{
    Q_OBJECT
    Q_PROPERTY(QString departureUID READ getDepartureUID NOTIFY departureChanged)
    Q_PROPERTY(QStringList outputnames READ outputnames WRITE setOutputnames NOTIFY departureChanged)
    Q_PROPERTY(QString arrivalUID READ getArrivalUID NOTIFY arrivalChanged)
    Q_PROPERTY(QStringList inputnames READ inputnames WRITE setInputnames NOTIFY arrivalChanged)
    Q_PROPERTY(int outputindex READ outputindex WRITE setOutputindex NOTIFY outputChanged)
    Q_PROPERTY(int inputindex READ inputindex WRITE setInputindex NOTIFY inputChanged)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY distanceChanged)

public:
    explicit Generator(Flightplan* plan);
    ~Generator() override;

    // Takes the ends from the plan's first and last waypoints; does nothing while the router is
    // busy.
    Q_INVOKABLE void init();
    Q_INVOKABLE QString getDepartureUID() const;
    Q_INVOKABLE int getDepartureIndex() const;
    Q_INVOKABLE QString getArrivalUID() const;
    Q_INVOKABLE int getArrivalIndex() const;
    Q_INVOKABLE bool setDeparture(const QString& uid);
    Q_INVOKABLE bool setArrival(const QString& uid);
    // Index into the exit candidates; an index outside the list selects the departure airport
    // itself.
    Q_INVOKABLE void setOutput(int index);
    Q_INVOKABLE void setInput(int index);
    Q_INVOKABLE void chooseBestSID();
    Q_INVOKABLE void chooseBestSTAR();
    Q_INVOKABLE bool activateFlightplan();

    QStringList outputnames() const { return m_outputnames; }
    void setOutputnames(const QStringList& names);
    QStringList inputnames() const { return m_inputnames; }
    void setInputnames(const QStringList& names);
    int outputindex() const { return m_outputindex; }
    // Changes the index alone; setOutput() is what also moves the point the search starts at.
    void setOutputindex(int index);
    int inputindex() const { return m_inputindex; }
    void setInputindex(int index);
    double distance() const { return m_distance; }
    void setDistance(double distance);

    // For tests: the points the next search starts and ends at.
    Point* output() const { return m_output; }
    Point* input() const { return m_input; }

signals:
    void departureChanged();
    void arrivalChanged();
    void outputChanged();
    void inputChanged();
    void distanceChanged();

private:
    // One end of the route: the airport, its exits or entries, the choice.
    struct End
    {
        // Pointers to the generator's own members, so writing through them changes the generator;
        // an End is built for one call only.
        Point** airport;
        Point** chosen;
        QList<Point*>* candidates;
        int* index;
    };
    void choose(int index, const End& end, const char* text, void (Generator::*changed)());
    void chooseBest(const End& end, const Point* towards, const char* none, const char* found,
                    const QStringList& names, void (Generator::*changed)());
    double endsDistance() const;

    Flightplan* m_plan;
    QList<Point*> m_outputs;
    QList<Point*> m_inputs;
    QStringList m_outputnames;
    QStringList m_inputnames;
    // -1 means no candidate is chosen, which is also the condition for chooseBestSID() to pick
    // one.
    int m_outputindex = -1;
    int m_inputindex = -1;
    double m_distance = 0.0;
};
