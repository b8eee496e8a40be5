#!/usr/bin/env bash
# Fuzzes every target of fuzz/ for the given seconds each (default 60): installs clang, builds
# build-fuzz/ with libFuzzer, ASan and UBSan, and starts each target on its committed corpus.
# New inputs go to build-fuzz/finds/<target>/ and crashes to build-fuzz/crashes/<target>/,
# never into fuzz/corpus (fuzz/README.md says how to keep finds). Exits non-zero when a target
# found any such input, those of the faults still in PENDING_FIX included.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/setup.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DSTATUEFALL_FUZZ=ON -DSTATUEFALL_TESTS=OFF -DSTATUEFALL_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"

status=0
for corpus in fuzz/corpus/*/; do
  target="$(basename "$corpus")"
  finds="build-fuzz/finds/$target"
  crashes="build-fuzz/crashes/$target"
  rm -rf "$crashes"  # what this run found; the last run's finds are kept in $finds
  mkdir -p "$finds" "$crashes"
  echo "== fuzz_$target for ${seconds} s"
  # The first corpus folder takes the new inputs; the committed one is only read. Forked runs go
  # on past a crash, so the inputs of faults still being fixed (PENDING_FIX) do not stop the run.
  build-fuzz/fuzz/fuzz_"$target" "$finds" "$corpus" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$crashes/" 2>&1 | grep -v '^\[ERROR\]\[Prefs\]' || true
  found="$(find "$crashes" -type f | wc -l)"
  echo "== fuzz_$target: $found crash, hang or out-of-memory inputs in $crashes"
  [ "$found" -eq 0 ] || status=1
done
exit "$status"
