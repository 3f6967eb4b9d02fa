#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs each
# from its committed seed corpus in tests/fuzz/<name>/: tools/fuzz.sh [seconds per target] [names...]
# New inputs go to a scratch corpus under build/fuzz/corpus/, not into the committed seeds. A crash,
# a leak or a sanitizer report fails the run; the reproducer lands in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for bin in build/fuzz/fuzz/fuzz_*; do targets+=("${bin##*/fuzz_}"); done
fi
mkdir -p build/fuzz/artifacts
status=0
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t"
  echo "fuzz: $t for ${seconds}s"
  if ! "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/artifacts/$t-" "build/fuzz/corpus/$t" "tests/fuzz/$t" \
      >"build/fuzz/$t.log" 2>&1; then
    echo "fuzz: $t FAILED (build/fuzz/$t.log):"
    grep -E "ERROR|SUMMARY|#[0-9]+ 0x" "build/fuzz/$t.log" | head -20
    status=1
  else
    grep -E "stat::number_of_executed_units" "build/fuzz/$t.log" || true
  fi
done
exit $status
