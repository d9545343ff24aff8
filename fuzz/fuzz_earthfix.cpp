// The fix reader: each input is the installation's earth_fix.dat.
#include "database/xploader.h"
#include "fuzzinstallation.h"
#include "support/xplanetree.h"

NAVQUILL_FUZZ_INSTALLATION_FILE(XPlaneTree::DefaultData + QStringLiteral("/earth_fix.dat"), FuzzInstallation::loader().loadFix())
