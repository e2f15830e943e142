#!/usr/bin/env bash
# Runs a test program under an X server of its own with a window manager, as on a writer's desktop. The
# server takes the first free display, so copies run side by side and a display already set is left alone.
# With --no-window-manager first, the server runs bare, as a desktop where nothing but the programs
# themselves moves the keyboard.
set -euo pipefail
windowmanaged=true
if [ "${1:-}" = --no-window-manager ]; then
    windowmanaged=false
    shift
fi
# A loaded machine may take long to start either; a start that never ends fails well before the test's own
# time limit.
start_limit=30
logs=$(mktemp -d)
trap 'kill ${windowmanager:-} ${xserver:-} 2>/dev/null || true; rm -rf "$logs"' EXIT

fail_to_start() {
    echo "under-x-server: $1 could not start ($2); its output:" >&2
    cat "$logs/$1.log" >&2
    exit 1
}

# Reads into ready_said the line a starting program writes into the named pipe once it is ready. The pipe is opened for
# writing too, so that the wait never blocks past the program's end.
ready_line() {
    local program=$1 pid=$2 pipe=$3 waited
    for ((waited = 0; ; waited++)); do
        read -r -t 1 -u "$pipe" ready_said && return 0
        kill -0 "$pid" 2>/dev/null || fail_to_start "$program" "it ended"
        ((waited < start_limit)) || fail_to_start "$program" "not ready in $start_limit s"
    done
}

programs=(Xvfb)
if $windowmanaged; then
    programs+=(openbox)
fi
for program in "${programs[@]}"; do
    command -v "$program" >/dev/null || { echo "under-x-server: $program is not installed" >&2; exit 1; }
done
mkfifo "$logs/display" "$logs/ready"

# Xvfb names its display once it takes connections.
exec {display}<>"$logs/display"
Xvfb -displayfd "$display" -nolisten tcp -screen 0 1024x768x24 >"$logs/Xvfb.log" 2>&1 &
xserver=$!
ready_line Xvfb "$xserver" "$display"
export DISPLAY=":$ready_said"

# The window manager runs its start-up command once it manages the screen's windows.
if $windowmanaged; then
    exec {ready}<>"$logs/ready"
    openbox --sm-disable --startup "sh -c 'echo >\"$logs/ready\"'" >"$logs/openbox.log" 2>&1 &
    windowmanager=$!
    ready_line openbox "$windowmanager" "$ready"
    exec {ready}<&-
fi
exec {display}<&-

# The keyboard library behind the X platform hands strndup buffers that end at their length, not at a
# zero, as strndup allows; the sanitizers' strict string check would read past them.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
# The platform is named on the command line: the test programs set the offscreen one for themselves.
"$@" -platform xcb
