#!/usr/bin/env bash
# Installs the Debian packages Storyloom needs that are not installed yet, then configures and builds.
# Sourced by run.sh and test.sh. Root (or sudo) is used for apt-get alone.
set -euo pipefail

STORYLOOM_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libxcb1-dev qt6-multimedia-dev
    libgtest-dev libgmock-dev libbenchmark-dev valgrind libxml2-dev libxml2-utils
    fonts-dejavu-core fonts-liberation2 fonts-courier-prime
    unicode-data libfontconfig-dev libsodium-dev libpoppler-cpp-dev libpoppler-private-dev libhpdf-dev
    wamerican wordnet-base qpdf poppler-utils
    desktop-file-utils xdg-utils shared-mime-info libfile-mimeinfo-perl
    xvfb openbox
    # Two desktop environments' window managers for the X tests, with the property reader that sees one take
    # the screen; xfwm4 reads its settings over a session bus of its own.
    metacity x11-utils xfwm4 dbus-daemon
)
# The sanitizer and fuzz builds' compiler and runtimes; llvm brings the symbolizer that names the functions
# and lines in their reports.
STORYLOOM_CLANG_PACKAGES=(clang-14 libclang-rt-14-dev llvm)

storyloom_missing_packages() {
    local missing=()
    for package in "${STORYLOOM_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]:-}"
}

storyloom_install_packages() {
    local missing
    missing=$(storyloom_missing_packages)
    [ -z "$missing" ] && return 0
    local asroot=()
    if [ "$(id -u)" -ne 0 ]; then
        asroot=(sudo)
    fi
    echo "Installing: $missing"
    "${asroot[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${asroot[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# Writes a fontconfig configuration that sees only the fonts of the packages above, as a fresh machine
# does, under the given folder and prints its path. The system's matching rules are kept; the user's
# and the administrator's own font folders are left out.
storyloom_font_config() {
    local folder=$1 packages=() rules
    for package in "${STORYLOOM_PACKAGES[@]}"; do
        [[ $package == fonts-* ]] && packages+=("$package")
    done
    mkdir -p "$folder"
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        dpkg -L "${packages[@]}" | grep -E '\.(ttf|otf|ttc|pfb)$' | sed 's|/[^/]*$||' | sort -u |
            sed 's|.*|  <dir>&</dir>|'
        for rules in /etc/fonts/conf.d/*.conf; do
            case $(basename "$rules") in
            50-user.conf | 51-local.conf) ;;
            *) echo "  <include ignore_missing=\"yes\">$rules</include>" ;;
            esac
        done
        echo "  <cachedir>$folder/cache</cachedir>"
        echo '</fontconfig>'
    } >"$folder/fonts.conf"
    if ! grep -q '<dir>' "$folder/fonts.conf"; then
        echo "No font files found in ${packages[*]}" >&2
        return 1
    fi
    echo "$folder/fonts.conf"
}

storyloom_build() {
    local build_dir=$1 build_type=$2
    shift 2
    cmake -S "$STORYLOOM_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
    cmake --build "$build_dir" --parallel "${STORYLOOM_JOBS:-$(nproc)}"
}

# Makes the desktop know a build tree's program for the current user, under the XDG data folder: its
# desktop entry (started from the build tree), its file types and the icons of both. The desktop's caches
# are brought up to date where their tools are installed.
storyloom_register_desktop() {
    local build_dir=$1 data=${XDG_DATA_HOME:-$HOME/.local/share} line
    local program="$build_dir/src/storyloom" made="$build_dir/src/desktop"
    mkdir -p "$data/applications" "$data/mime/packages" "$data/icons"
    while IFS= read -r line; do
        [[ $line == Exec=* ]] && line="Exec=\"$program\" %F"
        printf '%s\n' "$line"
    done <"$made/storyloom.desktop" >"$data/applications/storyloom.desktop"
    cp "$made/storyloom.xml" "$data/mime/packages/storyloom.xml"
    cp -R "$build_dir/src/resources/icons/hicolor" "$data/icons/"
    # A cache left stale costs the desktop its new types, not the writer the program: say so and go on.
    if command -v update-mime-database >/dev/null; then
        update-mime-database "$data/mime" || echo "The desktop's file types were not brought up to date." >&2
    fi
    if command -v update-desktop-database >/dev/null; then
        update-desktop-database "$data/applications" ||
            echo "The desktop's list of programs was not brought up to date." >&2
    fi
}

STORYLOOM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
