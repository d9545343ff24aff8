// The CIFP reader: each input is the procedure file of the airport LFBO, over a store with the
// airport, its runways and the fixes and navaids its legs name.
#include "database/xploader.h"
#include "fuzzinstallation.h"
#include "support/xplanetree.h"

NAVQUILL_FUZZ_INSTALLATION_FILE(XPlaneTree::DefaultData + QStringLiteral("/CIFP/LFBO.dat"),
                                CifpLoader* cifp = FuzzInstallation::loader().cifpLoader();
                                cifp->load(FuzzInstallation::airport()); cifp->finish())
