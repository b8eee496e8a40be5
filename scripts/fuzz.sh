#!/usr/bin/env bash
# Fuzzes the targets of fuzz/ for the given seconds each (default 60): installs clang, builds
# build-fuzz/ with libFuzzer, ASan and UBSan ($JOBS jobs, default every core), and starts each
# target on its committed corpus, $PARALLEL targets at a time (default 1). Names after the
# seconds pick targets (default all). New inputs go to build-fuzz/finds/<target>/ and crashes
# to build-fuzz/crashes/<target>/, never into fuzz/corpus (fuzz/README.md says how to keep
# finds); each run's output is in build-fuzz/logs/<target>.log. Exits non-zero when a target
# found any such input, those of the faults still in PENDING_FIX included.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi
scripts/setup.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DSTATUEFALL_FUZZ=ON -DSTATUEFALL_TESTS=OFF -DSTATUEFALL_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}"

fuzz() {
  local target="$1" finds="build-fuzz/finds/$1" crashes="build-fuzz/crashes/$1"
  rm -rf "$crashes"  # what this run found; the last run's finds are kept in $finds
  mkdir -p "$finds" "$crashes" build-fuzz/logs
  # The first corpus folder takes the new inputs; the committed one is only read. Forked runs go
  # on past a crash, so the inputs of faults still being fixed (PENDING_FIX) do not stop the run.
  build-fuzz/fuzz/fuzz_"$target" "$finds" "fuzz/corpus/$target" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$crashes/" 2>&1 | grep -v '^\[ERROR\]\[Prefs\]' >"build-fuzz/logs/$target.log" || true
}

for target in "${targets[@]}"; do
  [ -d "fuzz/corpus/$target" ] || { echo "fuzz.sh: no target '$target' (fuzz/corpus/$target)" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "${PARALLEL:-1}" ]; do wait -n || true; done
  echo "== fuzz_$target for ${seconds} s"
  fuzz "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
  found="$(find "build-fuzz/crashes/$target" -type f | wc -l)"
  echo "== fuzz_$target: $found crash, hang or out-of-memory inputs in build-fuzz/crashes/$target" \
    "(output in build-fuzz/logs/$target.log)"
  [ "$found" -eq 0 ] || status=1
done
exit "$status"
