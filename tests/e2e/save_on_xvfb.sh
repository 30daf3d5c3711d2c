#!/usr/bin/env bash
# A save as a user makes it, on a real X server with real key presses: the built program
# starts from a folder of its own with no settings file; a width and a height are typed;
# Enter saves; the file dialog gets a path typed without extension; the result box comes
# up and is closed; Ctrl+Q quits. Then the image must read back as the gradient, pixel for
# pixel, and the settings file must hold what was typed. A second start saves a large BMP
# and gets Ctrl+Q while the save runs: the result box must still come up, and the program
# end once it is closed.
#
# Usage: save_on_xvfb.sh PROGRAM CHECK_IMAGE. Runs in a session of its own (x11_session.sh:
# Xvfb, D-Bus, a window manager). Exits 77 (skipped) without one of the session's tools or
# xdotool. Every wait has a time limit; every process started here is ended on the way out.
set -euo pipefail
# shellcheck source=shell_helpers.sh
. "$(dirname "$0")/shell_helpers.sh"

if [ -z "${NYANSO_X11_SESSION:-}" ]; then
    exec "$(dirname "$0")/x11_session.sh" "$0" "$@"
fi

program="$1"
checker="$2"
command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }

started=$(date +%s%N)
work="$(mktemp -d)"
app_pid=""
cleanup() {
    stop_pid "$app_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    show_logs "$work"
    exit 1
}

# Conditions to wait for: a result box is up (its id in $work/box); the program has ended.
result_box() { x search --name '^(Information|Error)$' >"$work/box" 2>/dev/null; }
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# The hex text the settings file stores for an ASCII text: four digits per character.
hex_text() {
    local text="$1" out="" i
    for ((i = 0; i < ${#text}; i++)); do
        out+=$(printf '%04X' "'${text:i:1}")
    done
    printf '%s' "$out"
}

# The settings file beside the program holds the size typed and the format chosen.
check_settings() {
    local settings="$work/app/nyanso.INI" line
    [ -f "$settings" ] || fail "no settings file beside the program"
    for line in "Width=$(hex_text "$1")" "Height=$(hex_text "$2")" \
        "StartColor=$(hex_text '#0000FF')" "EndColor=$(hex_text '#000000')" "Format=$3" \
        "Horizontal=1"; do
        grep -qx "$line" <(tr -d '\r' <"$settings") || fail "the settings lack $line: $(cat "$settings")"
    done
}

# The side of the large image: big enough that the save takes a while after Ctrl+Q.
big=8192

display="$DISPLAY"

# The program and, beside it, its settings file. A clean environment: English, the xcb
# platform and no desktop's platform theme, so the dialogs are Qt's own.
mkdir -p "$work/app" "$work/images" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/app/nyanso"
run_env=(env -i PATH="$PATH" HOME="$work" DISPLAY="$display" LC_ALL=C
         XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb)
x() { timeout 20 "${run_env[@]}" xdotool "$@"; }

(cd "$work/app" && exec "${run_env[@]}" ./nyanso) >"$work/nyanso.log" 2>&1 &
app_pid=$!

# ---- The main window: type the size, press Enter ---------------------------------------
main_window="$(x search --sync --name '^Vexa-Nyanso 1\.50$' | head -n 1)" ||
    fail "the main window did not come up"
x windowfocus --sync "$main_window" || fail "could not focus the main window"
# The width box has the focus at start; each box's text is replaced whole.
x key --clearmodifiers ctrl+a
x type --delay 20 '320'
x key Tab
x key --clearmodifiers ctrl+a
x type --delay 20 '200'
x key Return

# ---- The file dialog: a path without extension, Enter ----------------------------------
dialog="$(x search --sync --name '^Browse$' | head -n 1)" || fail "the save dialog did not come up"
x windowfocus --sync "$dialog" || fail "could not focus the save dialog"
x key --clearmodifiers ctrl+a
x type --delay 20 "$work/images/gradient"
x key Return

# ---- The result box: it must be the done message; close it --------------------------------
wait_for 60 result_box || fail "no result box"
box="$(head -n 1 "$work/box")"
box_title="$(x getwindowname "$box")"
[ "$box_title" = "Information" ] || fail "the save reported: $box_title"
x windowfocus --sync "$box" || fail "could not focus the result box"
x key Return
box_gone() { ! x search --name '^Information$' >/dev/null 2>&1; }
wait_for 20 box_gone || fail "the result box stayed"

# ---- Quit with Ctrl+Q; the program ends and stores its settings -------------------------
x windowfocus --sync "$main_window" || fail "could not focus the main window again"
x key --clearmodifiers ctrl+q
wait_for 20 app_ended || fail "the program was still running after Ctrl+Q"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# ---- What was saved ----------------------------------------------------------------------
image="$work/images/gradient.PNG"  # the dialog added the format's extension
[ -f "$image" ] || fail "no $image; the folder holds: $(ls -A "$work/images")"
if command -v pngcheck >/dev/null; then
    pngcheck -q "$image" || fail "pngcheck refused the image"
fi
# The window's designed colours: blue at the top to black at the bottom, horizontal bands.
"$checker" "$image" 320 200 '#0000FF' '#000000' 1 || fail "the image is not the gradient"
check_settings 320 200 0

# ---- A second start: the settings come back; a large BMP, and Ctrl+Q while it is made ----
# The quit waits for the save: its result box must come up while the program still runs,
# and the program must end by itself once the box is closed.
(cd "$work/app" && exec "${run_env[@]}" ./nyanso) >"$work/nyanso.log" 2>&1 &
app_pid=$!
main_window="$(x search --sync --name '^Vexa-Nyanso 1\.50$' | head -n 1)" ||
    fail "the main window did not come up again"
x windowfocus --sync "$main_window" || fail "could not focus the main window"
x key --clearmodifiers ctrl+a
x type --delay 20 "$big"
x key Tab
x key --clearmodifiers ctrl+a
x type --delay 20 "$big"
x key Tab Tab Tab Down  # past the two colour boxes to the format list: BMP
x key Return
dialog="$(x search --sync --name '^Browse$' | head -n 1)" || fail "the save dialog did not come up"
x windowfocus --sync "$dialog" || fail "could not focus the save dialog"
x key --clearmodifiers ctrl+a
x type --delay 20 "$work/images/large"
x key Return
x windowfocus --sync "$main_window" || fail "could not focus the main window during the save"
x key --clearmodifiers ctrl+q
wait_for 120 result_box || fail "no result box after the quit request"
box="$(head -n 1 "$work/box")"
[ "$(x getwindowname "$box")" = "Information" ] || fail "the save reported a failure"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its result box was closed"
x windowfocus --sync "$box" || fail "could not focus the result box"
x key Return
wait_for 30 app_ended || fail "the program did not end after the box was closed"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
"$checker" "$work/images/large.BMP" "$big" "$big" '#0000FF' '#000000' 1 ||
    fail "the large image is not the gradient"
check_settings "$big" "$big" 1

elapsed_ms=$((($(date +%s%N) - started) / 1000000))
echo "typed sizes, saved PNG and BMP through the dialog, result boxes closed, quit with Ctrl+Q" \
    "after and during a save: images and settings as expected (${elapsed_ms} ms)"
