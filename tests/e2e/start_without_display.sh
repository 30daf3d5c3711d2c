#!/usr/bin/env bash
# The built program where there is no display: one clear line in the user's language and
# status 1, never an abort; --help and --version answer all the same. Also checks which
# settings file --help names for a copy in a folder the user may write and for one in a
# folder the user may not write (as uid 65534 when run as root).
set -uo pipefail

program="$1"
version="$2"
folder="$(mktemp -d)"
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
failures=0

# run NAME EXPECTED-STATUS EXPECTED-STDOUT EXPECTED-STDERR COMMAND...
run() {
    local name="$1" want_status="$2" want_out="$3" want_err="$4"
    shift 4
    local out err status
    out="$("$@" 2>"$folder/err")"
    status=$?
    err="$(cat "$folder/err")"
    if [ "$status" = "$want_status" ] && [ "$out" = "$want_out" ] && [ "$err" = "$want_err" ]; then
        echo "ok: $name"
    else
        echo "FAILED: $name"
        echo "  status $status, wanted $want_status"
        echo "  stdout: $out"
        echo "  wanted: $want_out"
        echo "  stderr: $err"
        echo "  wanted: $want_err"
        failures=$((failures + 1))
    fi
}

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES)
english="nyanso: no display to show the window on (DISPLAY is not set). Start it from a desktop session, or under xvfb-run."
swedish="nyanso: ingen skärm att visa fönstret på (DISPLAY är inte satt). Starta det från en skrivbordssession, eller under xvfb-run."

run "no display, English" 1 "" "$english" "${no_display[@]}" LC_ALL=C "$program"
run "no display, Swedish locale" 1 "" "$swedish" "${no_display[@]}" LC_ALL=sv_SE.UTF-8 "$program"
run "no display, /swedish" 1 "" "$swedish" "${no_display[@]}" LC_ALL=C "$program" /swedish
run "empty DISPLAY" 1 "" "$english" "${no_display[@]}" LC_ALL=C DISPLAY= "$program"

# A display number nobody serves.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
run "unreachable display" 1 "" \
    "nyanso: no display to show the window on (cannot connect to DISPLAY=:$n). Start it from a desktop session, or under xvfb-run." \
    "${no_display[@]}" LC_ALL=C DISPLAY=":$n" "$program"

# Qt failing for another reason than the display: its own words follow the first line.
err="$("${no_display[@]}" LC_ALL=C QT_QPA_PLATFORM=no-such-platform "$program" 2>&1 >/dev/null)"
status=$?
if [ $status -eq 1 ] && [ "$(printf '%s\n' "$err" | head -n 1)" = "nyanso: the window cannot be shown; Qt says:" ] &&
    [[ $err == *no-such-platform* ]]; then
    echo "ok: another failure of Qt, with Qt's words"
else
    echo "FAILED: another failure of Qt (status $status):"
    echo "$err"
    failures=$((failures + 1))
fi

run "--version" 0 "Nyanso $version" "" "${no_display[@]}" LC_ALL=C "$program" --version
run "--version among switches" 0 "Nyanso $version" "" "${no_display[@]}" LC_ALL=C "$program" /LINES --version

# A copy in a folder the user may write keeps its settings beside itself.
mkdir "$folder/own"
cp "$program" "$folder/own/nyanso"
help="$("${no_display[@]}" LC_ALL=C "$folder/own/nyanso" --help)"
status=$?
if [ $status -eq 0 ] && [[ $help == "Usage: nyanso "* ]] &&
    [[ $help == *"Settings are kept in $folder/own/nyanso.INI" ]]; then
    echo "ok: --help, settings beside a copy in a writable folder"
else
    echo "FAILED: --help (status $status):"
    echo "$help"
    failures=$((failures + 1))
fi
help="$("${no_display[@]}" LC_ALL=C "$folder/own/nyanso" /SWEDISH --help)"
if [[ $help == "Användning: nyanso "* ]] &&
    [[ $help == *"Inställningarna sparas i $folder/own/nyanso.INI" ]]; then
    echo "ok: --help in Swedish"
else
    echo "FAILED: --help in Swedish:"
    echo "$help"
    failures=$((failures + 1))
fi

# An installed copy, in a folder the user may not write: the user's configuration folder.
mkdir -p "$folder/system" "$folder/home"
cp "$program" "$folder/system/nyanso"
chmod 0755 "$folder" "$folder/system"
chmod 0555 "$folder/system"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$folder/home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
help="$(cd "$folder/home" && "${as_user[@]}" "${no_display[@]}" LC_ALL=C HOME="$folder/home" \
    XDG_CONFIG_HOME= "$folder/system/nyanso" --help)"
if [[ $help == *"Settings are kept in $folder/home/.config/nyanso/nyanso.INI" ]] &&
    [ ! -e "$folder/home/.config" ]; then
    echo "ok: --help, settings in the configuration folder for a copy in a read-only folder"
else
    echo "FAILED: --help of a copy in a read-only folder:"
    echo "$help"
    failures=$((failures + 1))
fi

[ $failures -eq 0 ]
