# Shared set-up of ./run.sh and ./test.sh: Debian packages, the icon font,
# then an incremental build in build/. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
FONT_VERSION="6.7.2"
# Parallel jobs of the build and the tests: every core unless NAVQUILL_JOBS says.
JOBS="${NAVQUILL_JOBS:-$(nproc)}"

install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$ROOT/scripts/debian-packages.txt" | tr -s ' \n' ' ')
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing Debian packages: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        apt-get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "Missing Debian packages. Install them with:"
        echo "sudo apt-get install ${missing[*]}"
        exit 1
    fi
}

install_font() {
    local ttf="$ROOT/.deps/node_modules/@fortawesome/fontawesome-free/webfonts/fa-solid-900.ttf"
    local pkg="$ROOT/.deps/node_modules/@fortawesome/fontawesome-free/package.json"
    if [ -f "$ttf" ] && grep -q "\"version\": \"$FONT_VERSION\"" "$pkg" 2>/dev/null; then
        return 0
    fi
    if ! command -v npm >/dev/null 2>&1; then
        echo "npm not found: building without the icon font"
        return 0
    fi
    mkdir -p "$ROOT/.deps"
    echo "Installing the icon font @fortawesome/fontawesome-free@$FONT_VERSION"
    npm install --prefix "$ROOT/.deps" --no-save --no-package-lock --no-audit --no-fund \
        "@fortawesome/fontawesome-free@$FONT_VERSION" >/dev/null \
        || echo "Icon font could not be installed: building without it"
}

build() {
    if [ ! -f "$BUILD/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$BUILD" --parallel "$JOBS"
}

install_packages
install_font
build
