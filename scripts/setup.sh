#!/usr/bin/env bash
# Installs the Debian packages Storyloom needs that are not installed yet, then configures and builds.
# Sourced by run.sh and test.sh. Root (or sudo) is used for apt-get alone.
set -euo pipefail

STORYLOOM_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-multimedia-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2 fonts-courier-prime
    unicode-data libfontconfig-dev libsodium-dev
    wamerican
)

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

STORYLOOM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
