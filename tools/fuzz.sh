#!/usr/bin/env bash
# Builds the libFuzzer targets and runs them side by side: tools/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh clang-16 libclang-rt-16-dev
cmake --preset fuzz
cmake --build --preset fuzz

seconds=${1:-180}
fuzz() {
    local subject=$1 corpus=build/fuzz/corpus/$1
    shift
    mkdir -p "$corpus"
    "build/fuzz/fuzz-$subject" -max_total_time="$seconds" -max_len=4096 -timeout=10 -artifact_prefix=build/fuzz/ \
        "$corpus" "$@" >"build/fuzz/$subject.log" 2>&1 || { tail -n 40 "build/fuzz/$subject.log"; return 1; }
    echo "$subject: $(tail -n 1 "build/fuzz/$subject.log")"
}
fuzz Frames &
fuzz DataFiles assets/Config &
fuzz Templates assets/Widget assets/Panel &
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
exit $failed
