# Shell helpers the X tests share; sourced, not run.

# Waits until the command succeeds, polling every tenth of a second, for at most $1 s.
wait_for() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Ends the process $1 (empty: nothing) and waits for it; quiet when it is gone already.
stop_pid() {
    local pid="$1"
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
}

# Prints every non-empty *.log file of folder $1 on standard error, each under its name.
show_logs() {
    local log
    for log in "$1"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    return 0
}
