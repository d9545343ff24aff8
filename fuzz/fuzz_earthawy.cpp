// The airway reader: each input is the installation's earth_awy.dat, over a store with the fixes and
// navaids its lines name.
#include "database/xploader.h"
#include "fuzzinstallation.h"
#include "support/xplanetree.h"

NAVQUILL_FUZZ_INSTALLATION_FILE(XPlaneTree::DefaultData + QStringLiteral("/earth_awy.dat"), FuzzInstallation::loader().loadAwy())
