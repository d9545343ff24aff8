#!/usr/bin/env bash
# Builds Navquill (installing what it needs) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
exec "$BUILD/navquill" "$@"
