#!/usr/bin/env bash
# Starts the built program on a virtual X display from a folder of its own, waits for its
# window, quits it with Ctrl+Q and checks that it ended and stored its settings beside
# itself. Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

# On the virtual display: start, wait for the window, Ctrl+Q, wait for the end.
inner() {
    local folder="$1"
    LC_ALL=C "$folder/nyanso" >"$folder/out.log" 2>&1 &
    local pid=$!
    local window
    window="$(timeout 20 xdotool search --sync --name '^Vexa-Nyanso 1\.50$' | head -n 1)"
    [ -n "$window" ] || { echo "no window"; kill "$pid"; return 1; }
    xdotool windowfocus --sync "$window" key ctrl+q
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "still running after Ctrl+Q"
        kill "$pid"
        return 1
    fi
    wait "$pid"
}

if [ "${1:-}" = "--on-display" ]; then
    inner "$2"
    exit
fi

program="$1"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || exit 77

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/nyanso"

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$folder"

# The settings: "1024" and "768" as the screen's size, stored hex-encoded.
grep -qx 'Width=0031003000320034' "$folder/nyanso.INI"
grep -qx 'Height=003700360038' "$folder/nyanso.INI"
grep -qx 'Format=0' "$folder/nyanso.INI"
echo "started, quit with Ctrl+Q, settings stored"
