#!/usr/bin/env bash
# Builds the CSV / data-table fuzz target with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, then runs it.
#   scripts/fuzz.sh [SECONDS] [libFuzzer options...]     (default 60 seconds)
# The generated corpus is kept in $PROUD_FUZZ_DIR (default build-fuzz/) between runs; a crash
# is written there as crash-* and reproduced with: build-fuzz/csv_datatable_fuzz FILE
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "fuzz.sh: needs clang with libFuzzer (apt-get install clang)" >&2; exit 1; }
seconds=${1:-60}
[ $# -gt 0 ] && shift
out=${PROUD_FUZZ_DIR:-build-fuzz}
mkdir -p "$out/corpus"

sources=(fuzz/csv_datatable_fuzz.cpp platform/engine/Log.cpp platform/services/Xml.cpp
  stagetools/utils/*.cpp stagetools/data/*.cpp stagetools/xml/*.cpp stagetools/io/*.cpp)
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -I. -DGLM_FORCE_XYZW_ONLY -DGLM_ENABLE_EXPERIMENTAL \
  "${sources[@]}" -lpugixml -o "$out/csv_datatable_fuzz"

cd "$out"
exec ./csv_datatable_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -artifact_prefix=./ "$@" corpus ../fuzz/corpus
