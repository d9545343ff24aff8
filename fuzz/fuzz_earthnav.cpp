// The navaid reader: each input is the installation's earth_nav.dat, over a store with the airport and
// runways its ILS lines name.
#include "database/xploader.h"
#include "fuzzinstallation.h"
#include "support/xplanetree.h"

NAVQUILL_FUZZ_INSTALLATION_FILE(XPlaneTree::DefaultData + QStringLiteral("/earth_nav.dat"), FuzzInstallation::loader().loadNav())
