#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. Xvfb picks a free display
# itself (-displayfd), so runs started at the same moment, from this build or
# another checkout, never race for one.
# Usage: xvfb.sh [-s WxHxD] command [args...]
set -u
screen="1600x1000x24"
if [ "${1:-}" = "-s" ]; then screen="$2"; shift 2; fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/navquill-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

for _ in $(seq 400); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$dir/display" ]; then
    echo "xvfb.sh: the virtual X server did not start" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$dir/display")" "$@"
