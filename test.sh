#!/usr/bin/env bash
# Installs what is missing, builds, bakes and runs every test, in release and under the sanitizers. Needs no display
# and no sound card. With --long, the automatic player goes through the whole campaign, a plain one through its first
# thirty stages, and the monkey runs its course.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh

case "$*" in
    "" | --long) ;;
    *) echo "usage: ./test.sh [--long]" >&2 && exit 2 ;;
esac

install_packages
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run -Werror
scripts/check-layers.sh
build release
build sanitize

ctest --preset release -j "$(nproc)" -E '^Long'
ctest --preset sanitize -j "$(nproc)" -E '^Long'

if [[ $* == --long ]]; then
    ctest --preset release -j "$(nproc)" --verbose -R '^Long' -E '^LongMonkey'
    ctest --preset sanitize -j "$(nproc)" --verbose -R '^LongMonkey'
fi
