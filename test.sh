#!/usr/bin/env bash
# Installs what is missing, checks formatting, layers and lint, builds, bakes and runs every test, in release and under
# the sanitizers. Needs no display and no sound card. With --long, the automatic player goes through the whole campaign,
# a plain one through its first thirty stages, and the monkey runs its course.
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

# The lint needs only the builds' commands, so it starts first and, at a lower priority, takes the cores that the
# builds and the tests leave idle. It and the fuzzer time nothing.
configure release
configure fuzz
nice -n 10 scripts/lint.py &
lint=$!
trap 'kill "$lint" 2>/dev/null || true' EXIT
build release
build fuzz
fuzz_seconds=60
[[ $* == --long ]] && fuzz_seconds=600
scripts/fuzz-store.sh "$fuzz_seconds" >build/fuzz/fuzz.log 2>&1 &
fuzzer=$!

build sanitize
ctest --preset release -j "$(nproc)" -E '^Long'
ctest --preset sanitize -j "$(nproc)" -E '^Long'
wait "$lint"

if [[ $* == --long ]]; then
    ctest --preset release -j "$(nproc)" --verbose -R '^Long' -E '^LongMonkey'
    ctest --preset sanitize -j "$(nproc)" --verbose -R '^LongMonkey'
fi

if ! wait "$fuzzer"; then
    tail -n 40 build/fuzz/fuzz.log >&2
    echo "error: the fuzzer found an input that the store's readers do not survive (build/fuzz/findings/)" >&2
    exit 1
fi
tail -n 12 build/fuzz/fuzz.log | grep -E '^(stat::|Done|#[0-9]+ +DONE)' || true
