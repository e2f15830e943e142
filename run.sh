#!/usr/bin/env bash
# Installs what is missing, builds Storyloom, makes the desktop know it and its files for this user and
# starts it; arguments go to the program.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
storyloom_install_packages

# Started through sudo by another user: build and run as that user, so the build tree and the
# preferences stay theirs and the program never runs as root on their behalf.
as_user=()
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    as_user=(sudo -u "$SUDO_USER" --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR)
fi
"${as_user[@]}" bash -c "source '$STORYLOOM_ROOT/scripts/setup.sh' &&
    storyloom_build '$STORYLOOM_ROOT/build/release' Release -DSTORYLOOM_TESTS=OFF -DSTORYLOOM_BENCHMARKS=OFF &&
    storyloom_register_desktop '$STORYLOOM_ROOT/build/release'"
exec "${as_user[@]}" "$STORYLOOM_ROOT/build/release/src/storyloom" "$@"
