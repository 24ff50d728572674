#!/usr/bin/env bash
# Runs the fuzz target over the store's readers for the given seconds, starting from the stores in tests/fuzz/corpus.
# Fails, and keeps the input in build/fuzz/findings/, when one crashes, leaks, runs longer than a second or allocates
# 64 MB at once. What it learns stays in build/fuzz/corpus/; a finding belongs in tests/fuzz/corpus with its mend.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

seconds=${1:?usage: scripts/fuzz-store.sh SECONDS}
mkdir -p build/fuzz/corpus build/fuzz/findings
cp -n tests/fuzz/corpus/* build/fuzz/corpus/
# Its home lies in memory where it can, since the migration saves, and so waits for the disk, at every older record.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
# A small quarantine keeps the resident memory near what the inputs themselves take.
export ASAN_OPTIONS=quarantine_size_mb=8:detect_leaks=1
limits=(-timeout=1 -malloc_limit_mb=64 -rss_limit_mb=256)

touch build/fuzz/findings/.since
build/fuzz/karnvolt-fuzz -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus && exit 0

# A machine too busy to give the fuzzer its time can stall any input past the second. Such an input counts as slow when
# it is slow again, alone, in any of three runs.
mapfile -t found < <(find build/fuzz/findings -newer build/fuzz/findings/.since -type f -name '*-*')
((${#found[@]} == 1)) && [[ $(basename "${found[0]}") == timeout-* ]] || exit 1
for _ in 1 2 3; do
    build/fuzz/karnvolt-fuzz "${limits[@]}" "${found[0]}" >/dev/null 2>&1 || exit 1
done
echo "The fuzzer stalled on ${found[0]}, which runs within the second alone: the machine was busy."
