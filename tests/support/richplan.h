#pragma once

#include "flightplan/flightplan.h"
#include "support/airplanefixture.h"
#include "support/databasebuilder.h"
#include "utility/templating.h"

#include <QString>
#include <QStringList>

#include <memory>

// A store, the test jet, the template engine over ":/tpl/" and a plan that
// exercises every export: a SID, a STAR and an approach with their
// transitions, HIGH and LOW airway legs, a coordinate waypoint, an
// alternate, an airport name with "&", "<" and a character outside
// Latin-1, a comment with "]]>", and times in a zone other than UTC set
// after the last recompute.
//
//   RichPlan rich;
//   rich.build();
//   Templating::render(&rich.plan(), "route.gpx");
class RichPlan
{
public:
    // templateDir: ":/tpl/" or a folder of the test's own.
    explicit RichPlan(const QString& templateDir = QStringLiteral(":/tpl/"),
                      const Airplane& airplane = jet());

    // The test jet with what the network formats print: registration,
    // equipment, transponder, V2 and fuel capacity.
    static Airplane jet();
    ~RichPlan();

    Flightplan& plan() { return *m_plan; }
    DatabaseBuilder& db() { return *m_db; }

    // The rich plan described above.
    void build();
    // A plan through the given points (UIDs), recomputed; then the fixed times.
    void buildFrom(const QStringList& uids);
    // The times every golden file carries.
    void setTimes();

private:
    std::unique_ptr<DatabaseBuilder> m_db;
    std::unique_ptr<AirplaneFixture> m_airplanes;
    std::unique_ptr<Templating> m_templating;
    std::unique_ptr<Flightplan> m_plan;
    QString m_coordinateUid;
};
