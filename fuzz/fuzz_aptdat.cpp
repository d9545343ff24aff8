// The airport reader: each input is the installation's global apt.dat (airports, runways, frequencies,
// metadata, ground items).
#include "database/xploader.h"
#include "fuzzinstallation.h"
#include "support/xplanetree.h"

// checkFiles picks the file the reader opens.
NAVQUILL_FUZZ_INSTALLATION_FILE(XPlaneTree::GlobalApt, FuzzInstallation::loader().checkFiles();
                                FuzzInstallation::loader().loadApt())
