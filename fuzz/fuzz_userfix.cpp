// The user fix reader: each input is the installation's own Custom Data/user_fix.dat.
#include "database/xploader.h"
#include "fuzzinstallation.h"
#include "support/xplanetree.h"

NAVQUILL_FUZZ_INSTALLATION_FILE(XPlaneTree::CustomData + QStringLiteral("/user_fix.dat"), FuzzInstallation::loader().loadUserFix())
