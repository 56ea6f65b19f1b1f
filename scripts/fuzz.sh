#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, then runs each for a bounded time:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default 60 seconds each, every target)
# Targets: scene_fuzz (scene and template JSON), xml_fuzz (content mapping, configuration,
# locale, content configuration files), script_fuzz (input scripts), font_fuzz (fonts),
# csv_datatable_fuzz.
# PROUD_FUZZ_JOBS targets run at once (default 4, one core each). The build and each target's
# corpus stay in $PROUD_FUZZ_DIR (default build-fuzz/) between runs, seeded from fuzz/corpus/
# and the real content; a crash is written there as <target>-crash-* and reproduced with
#   build-fuzz/<target> FILE
# Exit status 1 when any target found a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
out=${PROUD_FUZZ_DIR:-build-fuzz}
jobs=${PROUD_FUZZ_JOBS:-4}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene_fuzz xml_fuzz script_fuzz font_fuzz csv_datatable_fuzz)

# clang and its fuzzer runtime (libclang_rt.fuzzer) besides the project's own packages.
./scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y --no-install-recommends clang libclang-rt-14-dev
  else
    echo "fuzz.sh: needs clang and its fuzzer runtime (apt-get install clang libclang-rt-14-dev)" >&2
    exit 1
  fi
fi

CC=clang CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROUD_FUZZ=ON -DPROUD_TESTS=OFF \
  -DPROUD_BENCH=OFF >/dev/null
cmake --build "$out" -j "$jobs" --target "${targets[@]}"

# Seeds: the committed corpus, and the real content's files for the content loaders.
seed() {
  local target=$1 dir=$2
  mkdir -p "$dir"
  case $target in
    scene_fuzz) find content/resources content/scenes -name '*.json' -size -64k -exec cp -t "$dir" {} + ;;
    xml_fuzz)
      local i=0
      for file in content/resources/Content/ContentMapping.xml content/resources/Config/*.xml \
          content/resources/Locale/*.xml content/resources/Content/Configs/*.xml; do
        [ -f "$file" ] || continue
        # The first byte picks the loader: 0 mapping, 1 configuration, 2 locale, 3 content configuration.
        case $file in
          */ContentMapping.xml) kind='\x00' ;; */Config/*) kind='\x01' ;; */Locale/*) kind='\x02' ;; *) kind='\x03' ;;
        esac
        { printf "$kind"; cat "$file"; } >"$dir/content-$i"
        i=$((i + 1))
      done ;;
    script_fuzz) cp tests/e2e/*.script "$dir" 2>/dev/null || true ;;
    font_fuzz) cp content/resources/Fonts/*.ttf "$dir" ;;
  esac
  if [ -d "fuzz/corpus/$target" ]; then cp -r "fuzz/corpus/$target/." "$dir"; fi
}

run() {
  local target=$1
  local corpus="$out/corpus/$target"
  local length=65536
  [ "$target" = font_fuzz ] && length=1048576  # whole fonts
  seed "$target" "$corpus"
  (cd "$out" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$length \
    -artifact_prefix="./$target-" -print_final_stats=1 "corpus/$target") >"$out/$target.log" 2>&1
}

pids=()
status=0
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run "$target" &
  pids+=("$!")
done
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then result=clean; else result="FOUND A CRASH (see $out/$target.log)"; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$target.log" | grep -o '[0-9]*$' || echo '?')
  echo "$target: $runs runs in ${seconds} s, $result"
done
exit $status
