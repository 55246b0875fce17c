#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan on them and on our
# libraries) in build/fuzz and runs each for SECONDS, starting from the seeds
# in tests/fuzz/corpus. What a run finds is in build/fuzz/findings; copy such
# an input into the corpus so that the ordinary suite replays it for good.
# Usage: tests/fuzz/run.sh [SECONDS]   (default 60)
# Warnings are errors as in the presets; set QUADCARDS_WERROR=OFF if clang
# warns where GCC does not and that stops the build.
set -euo pipefail

seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${QUADCARDS_FUZZ_BUILD:-$root/build/fuzz}

if ! command -v clang++ >/dev/null ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
       clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  echo "clang++ with libFuzzer is missing: run scripts/setup.sh (clang, libclang-rt-14-dev)" >&2
  exit 1
fi

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DQUADCARDS_BUILD_BENCH=OFF \
  -DQUADCARDS_FUZZ=ON \
  -DQUADCARDS_WERROR="${QUADCARDS_WERROR:-ON}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_sheet_file fuzz_command_line fuzz_set_query

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/hardening/lsan.supp
status=0
for target in sheet_file command_line set_query; do
  # New inputs go to the build folder; the seeds in the repo stay as they are.
  work=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$work" "$findings"
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$target" "$work" "$here/corpus/$target" \
      -dict="$here/$target.dict" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/fuzz_$target.log"; then
    status=1
    tail -n 60 "$build/fuzz_$target.log" >&2
    echo "fuzz_$target found a problem; its input is in $findings" >&2
  else
    grep -E '^(#[0-9]+ *DONE|stat::number_of_executed_units|stat::new_units_added)' \
      "$build/fuzz_$target.log" || true
  fi
done
exit "$status"
