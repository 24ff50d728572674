#!/usr/bin/env bash
# Installs what is missing, builds, bakes and opens the game. Takes --platform win|ios|android, --size WxH, --home DIR.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source scripts/setup.sh
    install_packages
    build release karnvolt bake
)
exec "$root/build/release/karnvolt" "$@"
