#!/usr/bin/env bash
# The window in Swedish as a new user meets it, on a real X server with a window manager,
# read through AT-SPI as a screen reader reads it: typing straight after the start replaces
# the width (its text is selected); Enter opens the save dialog, whose own buttons are
# Swedish ("Avbryt"); Escape closes it, the focus is back in the window, and Ctrl+Q quits
# with the typed width stored.
#
# Usage: accessible_on_xvfb.sh PROGRAM. Runs in a session of its own (x11_session.sh).
# Exits 77 (skipped) without the session's tools, xdotool or Python's AT-SPI bindings.
# Every wait has a time limit; every process started here is ended on the way out.
set -euo pipefail
# shellcheck source=shell_helpers.sh
. "$(dirname "$0")/shell_helpers.sh"

if [ -z "${NYANSO_X11_SESSION:-}" ]; then
    exec "$(dirname "$0")/x11_session.sh" "$0" "$@"
fi

program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }
# Debian's AT-SPI bindings belong to the system's Python.
python=/usr/bin/python3
[ -x "$python" ] || python="$(command -v python3 || true)"
[ -n "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "no Python AT-SPI bindings: skipped"; exit 77; }

work="$(mktemp -d)"
app_pid=""
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [ -s "$work/nyanso.log" ] && { echo "--- nyanso.log"; cat "$work/nyanso.log"; } >&2
    exit 1
}


x() { LC_ALL=C timeout 20 xdotool "$@"; }
check() { timeout 60 "$python" "$here/atspi_check.py" "$@"; }

mkdir -p "$work/app"
cp "$program" "$work/app/nyanso"
(cd "$work/app" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C \
    ./nyanso /SWEDISH) >"$work/nyanso.log" 2>&1 &
app_pid=$!

main_window="$(x search --sync --name '^Nyanso 1\.50$' | head -n 1)" ||
    fail "the main window did not come up"
# The window manager gives the new window the focus; then type at once, nothing selected
# or clicked first.
is_active() { [ "$(x getactivewindow 2>/dev/null)" = "$1" ]; }
wait_for 20 is_active "$main_window" || fail "the main window did not get the focus"
x type --delay 20 '800'
check text nyanso 'Bredd:' '800' 20 || fail "the typed width did not replace the text"

# Enter saves: the save dialog comes up with Qt's own buttons in Swedish. (Its title is
# matched loosely: X may hand it over in Latin-1.)
x key Return
dialog="$(x search --sync --name '^Bl.*ddra$' | head -n 1)" || fail "the save dialog did not come up"
check buttons nyanso 'Bläddra' 'Avbryt' 30 || fail "the save dialog's Cancel is not Swedish"

wait_for 20 is_active "$dialog" || fail "the save dialog did not get the focus"
x key Escape
dialog_gone() { ! x search --name '^Bl.*ddra$' >/dev/null 2>&1; }
wait_for 20 dialog_gone || fail "the save dialog stayed"
wait_for 20 is_active "$main_window" || fail "the focus did not come back to the main window"

x key --clearmodifiers ctrl+q
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 20 app_ended || fail "the program was still running after Ctrl+Q"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
# "800", four hex digits per character.
grep -qx 'Width=003800300030' <(tr -d '\r' <"$work/app/nyanso.INI") ||
    fail "the stored width is not 800: $(cat "$work/app/nyanso.INI")"
echo "typed at once, Swedish save dialog read through AT-SPI, closed, focus back, quit"
