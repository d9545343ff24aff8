#pragma once

#include <QList>

// Figures the measuring programs print.
namespace FrameStatistics {

// The value below which the share p (0..1) of the values lies; 0 for none.
double percentile(QList<double> values, double p);
// The process's resident memory, -1 when unknown.
long residentKilobytes();
// Under valgrind --tool=callgrind --instr-atstart=no: counts instructions
// only between these two calls, so that runs compare whatever the load.
// Nothing elsewhere.
void startCounting();
void stopCounting();

} // namespace FrameStatistics
