# Toolchain of the fuzz preset: clang with libFuzzer's coverage, the address
# and undefined-behaviour sanitizers everywhere, and the shared sanitizer
# runtime, since the libraries link with no undefined symbols. The character
# tables are built at compile time and need more constexpr steps than clang
# allows by default.
find_program(TRALVEX_FUZZ_CXX NAMES clang++ clang++-14 REQUIRED)
set(CMAKE_CXX_COMPILER ${TRALVEX_FUZZ_CXX})
set(CMAKE_CXX_FLAGS_INIT
    "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -fconstexpr-steps=100000000")
execute_process(COMMAND ${TRALVEX_FUZZ_CXX} -print-file-name=libclang_rt.asan-x86_64.so
                OUTPUT_VARIABLE tralvex_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(TRALVEX_SANITIZER_RUNTIME_DIR "${tralvex_asan_runtime}" DIRECTORY CACHE)
set(tralvex_link "-fsanitize=address,undefined -shared-libsan -Wl,-rpath,${TRALVEX_SANITIZER_RUNTIME_DIR}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${tralvex_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${tralvex_link}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${tralvex_link}")
