#!/usr/bin/env bash
# Runs a test program under an X server of its own with a window manager, as on a writer's desktop. The
# server takes the first free display, so copies run side by side and a display already set is left alone.
# With --no-window-manager first, the server runs bare, as a desktop where nothing but the programs
# themselves moves the keyboard. With --window-manager=NAME first, NAME manages the screen in place of
# openbox: xfwm4 or metacity, the window managers of two desktop environments.
set -euo pipefail
windowmanager_name=openbox
case ${1:-} in
--no-window-manager)
    windowmanager_name=
    shift
    ;;
--window-manager=openbox | --window-manager=xfwm4 | --window-manager=metacity)
    windowmanager_name=${1#--window-manager=}
    shift
    ;;
--window-manager=*)
    echo "under-x-server: cannot start ${1#--window-manager=}, only openbox, xfwm4 or metacity" >&2
    exit 1
    ;;
esac
# A loaded machine may take long to start either; a start that never ends fails well before the test's own
# time limit.
start_limit=30
logs=$(mktemp -d)
trap 'kill -- ${watch:-} ${windowmanager:-} ${xserver:-} 2>/dev/null || true; rm -rf "$logs"' EXIT

fail_to_start() {
    echo "under-x-server: $1 could not start ($2); its output:" >&2
    cat "$logs/$1.log" >&2
    exit 1
}

# Reads into ready_said the line a starting program writes into the named pipe once it is ready: the first
# line, or the first that matches the regular expression given after the pipe. The pipe is opened for writing
# too, so that the wait never blocks past the program's end.
ready_line() {
    local program=$1 pid=$2 pipe=$3 pattern=${4:-} waited
    for ((waited = 0; ; waited++)); do
        while read -r -t 1 -u "$pipe" ready_said; do
            [[ $ready_said =~ $pattern ]] && return 0
        done
        kill -0 "$pid" 2>/dev/null || fail_to_start "$program" "it ended"
        ((waited < start_limit)) || fail_to_start "$program" "not ready in $start_limit s"
    done
}

programs=(Xvfb ${windowmanager_name:+"$windowmanager_name"})
case $windowmanager_name in
xfwm4) programs+=(dbus-run-session xprop) ;;
metacity) programs+=(xprop) ;;
esac
for program in "${programs[@]}"; do
    command -v "$program" >/dev/null || { echo "under-x-server: $program is not installed" >&2; exit 1; }
done
mkfifo "$logs/display" "$logs/ready"

# Xvfb names its display once it takes connections. It is kept from resetting each time its last client
# leaves: a client that connects while it resets is turned away ("unable to open display"), as the watch for
# the window manager below now and then was on a loaded machine.
exec {display}<>"$logs/display"
Xvfb -displayfd "$display" -noreset -nolisten tcp -screen 0 1024x768x24 >"$logs/Xvfb.log" 2>&1 &
xserver=$!
ready_line Xvfb "$xserver" "$display"
export DISPLAY=":$ready_said"

# Openbox runs its start-up command once it manages the screen's windows.
start_openbox() {
    openbox --sm-disable --startup "sh -c 'echo >\"$logs/ready\"'" >"$logs/openbox.log" 2>&1 &
    windowmanager=$!
    ready_line openbox "$windowmanager" "$ready"
}

# The others have no start-up command; each names the window it checks by on the root window once it has
# taken the screen, and from then on the server hands it every window mapped. The root's properties are
# watched from before the start, so the change cannot pass unseen; all of them, since a watch by name misses
# a property whose name the server did not know yet.
start_naming_its_check() {
    local program=$1
    shift
    xprop -root -spy >"$logs/ready" 2>"$logs/xprop.log" &
    watch=$!
    "$@" >"$logs/$program.log" 2>&1 &
    windowmanager=$!
    ready_line "$program" "$windowmanager" "$ready" '^_NET_SUPPORTING_WM_CHECK\(WINDOW\): window id # 0x'
    kill "$watch"
    watch=
}

# Xfwm4 reads its settings, the desktop's keys among them, from the settings service of a session bus; a
# bus of its own stands for the desktop session's and leaves the test program's environment alone. Its
# process group is ended with it, the bus and the service the bus started for it included.
start_xfwm4() {
    start_naming_its_check xfwm4 setsid env NO_AT_BRIDGE=1 dbus-run-session -- xfwm4
    windowmanager=-$windowmanager
}

start_metacity() {
    start_naming_its_check metacity metacity --sm-disable
}

if [ -n "$windowmanager_name" ]; then
    exec {ready}<>"$logs/ready"
    "start_$windowmanager_name"
    exec {ready}<&-
fi
exec {display}<&-

# The keyboard library behind the X platform hands strndup buffers that end at their length, not at a
# zero, as strndup allows; the sanitizers' strict string check would read past them.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
# A test's time limit runs from the start of this script: what the server's start took is spent.
if [ -n "${STORYLOOM_TEST_SECONDS:-}" ]; then
    export STORYLOOM_TEST_SECONDS=$((STORYLOOM_TEST_SECONDS - SECONDS))
fi
# The platform is named on the command line: the test programs set the offscreen one for themselves.
"$@" -platform xcb
