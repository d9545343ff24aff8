#pragma once

#include <QList>
#include <QtGlobal>

namespace Routing {

// The outcome of one route search. Only a found path carries nodes and cost.
struct Result
{
    enum Status { Found = 0, NoPath = 1, InvalidEndpoints = 2, Interrupted = 3 };

    int status = NoPath;
    QList<int> path; // node indices from start to goal
    qint64 cost = 0;
    int expansions = 0; // nodes closed, for measuring
};

} // namespace Routing
