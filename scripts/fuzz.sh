#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz workflow preset) and runs each for SECONDS
# (default 60) on its corpus under build/fuzz/corpus/<target>, which starts
# from the target's seeds and keeps what the runs find. A crash, leak or
# sanitizer finding stops that target and fails the script; the input that
# found it is left as build/fuzz/findings/<target>/crash-*.
#   FUZZ_PARALLEL=N   targets run at once (default 1)
#   FUZZ_TARGETS="a b" only these targets
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
parallel=${FUZZ_PARALLEL:-1}

# libFuzzer comes with clang's run-time libraries (Debian: libclang-rt-14-dev).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long){return 0;}\n' \
    >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "fuzz.sh: installing libFuzzer (libclang-rt-14-dev)"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y libclang-rt-14-dev
fi

mkdir -p build
cmake --workflow --preset fuzz >build/fuzz-build.log 2>&1 || { cat build/fuzz-build.log; exit 1; }
rm -f build/fuzz-build.log

build=build/fuzz
targets=${FUZZ_TARGETS:-$(ls "$build/fuzz/seeds")}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
    local target=$1 extra=()
    local corpus=$build/corpus/$target findings=$build/findings/$target
    mkdir -p "$corpus" "$findings"
    # The engine takes up to 65,535 bytes of text and a few host answers.
    case $target in fuzz_er_translate | fuzz_fe_translate) extra+=(-max_len=66000) ;; esac
    if "$build/bin/$target" "$corpus" "$build/fuzz/seeds/$target" -max_total_time="$seconds" \
        -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "${extra[@]}" >"$build/findings/$target.log" 2>&1; then
        echo "fuzz $target: ${seconds}s, $(grep -o 'stat::number_of_executed_units: [0-9]*' \
            "$build/findings/$target.log" | grep -o '[0-9]*$') runs, no finding"
    else
        echo "fuzz $target: FINDING (see $build/findings/$target.log)"
        tail -40 "$build/findings/$target.log"
        return 1
    fi
}
export -f run_one
export build seconds
printf '%s\n' $targets | xargs -P "$parallel" -I{} bash -c 'run_one {}'
