#!/usr/bin/env bash
# Builds one fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs it on one core.
#
#   fuzz/run.sh NAME SECONDS [RUNS]   fuzz for SECONDS or RUNS executions
#                                     (default 10^6), whichever comes first
#   fuzz/run.sh NAME FILE...          run the target once on each file
#   fuzz/run.sh --list                the targets
#
# The seeds of fuzz/corpus/NAME/ start a working corpus in
# build-fuzz/corpus/NAME/, which grows over the runs; findings go to
# build-fuzz/findings/NAME/. An input taking over a second is a hang.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-fuzz"
PACKAGES=(clang libclang-rt-14-dev)

if [ "${1:-}" = "--list" ]; then
    for source in "$ROOT"/fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        echo "${name#fuzz_}"
    done
    exit 0
fi
if [ $# -lt 2 ]; then
    sed -n '5,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
NAME="$1"
shift
[ -f "$ROOT/fuzz/fuzz_$NAME.cpp" ] || { echo "No fuzz target $NAME (see --list)"; exit 2; }

# The fuzz build is optional: its packages are not among the normal build's.
missing=()
for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:"
        echo "sudo apt-get install ${missing[*]}"
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DNAVQUILL_FUZZ=ON
fi
cmake --build "$BUILD" --target "fuzz_$NAME" --parallel "${FUZZ_BUILD_JOBS:-4}"

export QT_QPA_PLATFORM=offscreen
# Qt is not instrumented: its one-time allocations are not the readers' leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
TARGET="$BUILD/fuzz/fuzz_$NAME"

if ! [[ "$1" =~ ^[0-9]+$ ]]; then
    exec "$TARGET" -timeout=1 "$@"
fi

SECONDS_LIMIT="$1"
RUNS="${2:-1000000}"
CORPUS="$BUILD/corpus/$NAME"
FINDINGS="$BUILD/findings/$NAME"
mkdir -p "$CORPUS" "$FINDINGS"
SEEDS=()
[ -d "$ROOT/fuzz/corpus/$NAME" ] && SEEDS=("$ROOT/fuzz/corpus/$NAME")
DICT=()
[ -f "$ROOT/fuzz/dict/$NAME.dict" ] && DICT=("-dict=$ROOT/fuzz/dict/$NAME.dict")
# Without a limit of ours, libFuzzer takes the largest seed (at least 4096 bytes).
MAX_LEN=()
[ -n "${FUZZ_MAX_LEN:-}" ] && MAX_LEN=("-max_len=$FUZZ_MAX_LEN")

exec "$TARGET" "$CORPUS" "${SEEDS[@]}" "${DICT[@]}" "${MAX_LEN[@]}" \
    -max_total_time="$SECONDS_LIMIT" -runs="$RUNS" -timeout=1 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$FINDINGS/"
