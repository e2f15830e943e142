#!/usr/bin/env bash
# Runs a test program under an X server of its own with a window manager, as on a writer's desktop.
set -euo pipefail
ready=$(mktemp -u)
mkfifo "$ready"
coproc XSERVER { exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1024x768x24 2>/dev/null; }
xserver=$XSERVER_PID
trap 'kill "$xserver" 2>/dev/null || true; rm -f "$ready"' EXIT
# Xvfb names its display once it takes connections.
read -r display <&"${XSERVER[0]}"
export DISPLAY=":$display"
# The window manager runs its start-up command once it manages the screen's windows.
openbox --sm-disable --startup "sh -c 'echo >$ready'" >/dev/null 2>&1 &
windowmanager=$!
trap 'kill "$windowmanager" "$xserver" 2>/dev/null || true; rm -f "$ready"' EXIT
read -r <"$ready"
# The keyboard library behind the X platform hands strndup buffers that end at their length, not at a
# zero, as strndup allows; the sanitizers' strict string check would read past them.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
# The platform is named on the command line: the test programs set the offscreen one for themselves.
"$@" -platform xcb
