#!/usr/bin/env bash
# Starts the built program on a virtual X display scaled by one and a half (a 1280 x 1024
# screen, QT_SCALE_FACTOR=1.5) from a folder of its own, waits for its window, quits it
# with Ctrl+Q and checks that it ended and stored its settings beside itself: the screen's
# size in device pixels, 1280 x 1024, exactly. Runs in a session of its own
# (tests/e2e/x11_session.sh); exits 77 (skipped) when a tool of it or xdotool is missing.
set -euo pipefail

if [ -z "${NYANSO_X11_SESSION:-}" ]; then
    exec "$(dirname "$0")/../e2e/x11_session.sh" --screen 1280x1024x24 "$0" "$@"
fi

program="$1"
command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }

folder="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap cleanup EXIT
cp "$program" "$folder/nyanso"

LC_ALL=C QT_SCALE_FACTOR=1.5 "$folder/nyanso" >"$folder/out.log" 2>&1 &
pid=$!
window="$(timeout 20 xdotool search --sync --name '^Vexa-Nyanso 1\.50$' | head -n 1)"
[ -n "$window" ] || { echo "no window"; exit 1; }
# A key sent while the window manager is still giving the window the focus can be lost on
# a busy machine: send Ctrl+Q again, up to three times, until the program has ended.
for _ in 1 2 3; do
    timeout 20 xdotool windowfocus --sync "$window" key ctrl+q 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || break
done
if kill -0 "$pid" 2>/dev/null; then
    echo "still running after Ctrl+Q"
    exit 1
fi
wait "$pid"
pid=""

# The settings: "1280" and "1024", stored hex-encoded.
grep -qx 'Width=0031003200380030' "$folder/nyanso.INI" || { cat "$folder/nyanso.INI"; exit 1; }
grep -qx 'Height=0031003000320034' "$folder/nyanso.INI" || { cat "$folder/nyanso.INI"; exit 1; }
grep -qx 'Format=0' "$folder/nyanso.INI"
echo "started at 150 %, quit with Ctrl+Q, the screen's 1280 x 1024 stored"
