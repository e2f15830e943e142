#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test offscreen; non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
storyloom_install_packages
storyloom_build "$STORYLOOM_ROOT/build/test" Debug -DSTORYLOOM_BENCHMARKS=ON
export QT_QPA_PLATFORM=offscreen
cd "$STORYLOOM_ROOT/build/test"
ctest --output-on-failure --parallel "$(nproc)"
# Once more with only the fonts the set-up installs, so no test passes on a font installed by hand.
fonts_conf=$(storyloom_font_config "$STORYLOOM_ROOT/build/test/fonts")
FONTCONFIG_FILE=$fonts_conf ctest --output-on-failure --parallel "$(nproc)"
