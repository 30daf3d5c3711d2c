#!/usr/bin/env bash
# Runs a command in a desktop session of its own, as a user's: an X server (Xvfb, on a
# display number it picks itself), a private D-Bus session bus with the accessibility bus
# on it, and a window manager (openbox), which gives the focus back to the main window
# when a dialog closes. The command gets DISPLAY, DBUS_SESSION_BUS_ADDRESS and
# XDG_RUNTIME_DIR of the session, and NYANSO_X11_SESSION=1; its exit status is the
# script's.
#
# Usage: x11_session.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
# Exits 77 (skipped) when one of the tools is missing. Every wait has a time limit; every
# process started here is ended, by its id, on the way out.
set -euo pipefail
# shellcheck source=shell_helpers.sh
. "$(dirname "$0")/shell_helpers.sh"

screen="1024x768x24"
if [ "${1:-}" = "--screen" ]; then
    screen="$2"
    shift 2
fi

bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon dbus-send openbox xprop "$bus_launcher"; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

session="$(mktemp -d)"
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop_pid "${pids[i]}"
    done
    rm -rf "$session"
}
trap cleanup EXIT

fail() {
    echo "session: $*" >&2
    show_logs "$session"
    exit 1
}

mkdir -m 700 "$session/runtime" "$session/home"
export XDG_RUNTIME_DIR="$session/runtime"
export HOME="$session/home"
unset SESSION_MANAGER DBUS_SYSTEM_BUS_ADDRESS

# The X server writes its display number once it accepts connections.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
pids+=($!)
wait_for 20 test -s "$session/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$session/display")"

# A session bus of our own; it writes its address once it listens.
dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$session/bus" \
    2>"$session/dbus.log" &
pids+=($!)
wait_for 20 test -s "$session/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$session/bus")"

# The accessibility bus, where programs and screen readers meet.
"$bus_launcher" --launch-immediately >"$session/a11y.log" 2>&1 &
pids+=($!)
# Asked whether the name has an owner, the bus starts nothing of its own.
a11y_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for 20 a11y_ready || fail "the accessibility bus did not start"

openbox --sm-disable >"$session/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 20 wm_ready || fail "the window manager did not start"

export NYANSO_X11_SESSION=1
status=0
"$@" || status=$?
exit "$status"
