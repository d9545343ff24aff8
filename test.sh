#!/usr/bin/env bash
# Builds Navquill (installing what it needs) and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 600 "$@"
