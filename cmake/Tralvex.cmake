# Helpers shared by every folder of the project.

# tralvex_shared_library(<target> <DELIVERABLE-NAME> sources...)
# A deliverable shared object: the file is named after the deliverable
# (ALPHAKIT.so, VOCAB32.so, ...), only symbols marked TV_EXPORT are visible, and
# calls inside the library bind to the library itself, so that several engines
# loaded into one process never reach each other's entry points.
function(tralvex_shared_library target deliverable)
  add_library(${target} SHARED ${ARGN})
  set_target_properties(${target} PROPERTIES
      OUTPUT_NAME ${deliverable}
      PREFIX ""
      SUFFIX ".so")
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
endfunction()

# tralvex_test(<target> sources... [LIBS libs...] [GUI] [NO_UNITY])
# A GoogleTest program. CTest runs each of its tests in a process of its own, or,
# with TRALVEX_TESTS_PER_PROGRAM on, the whole program once: the sanitizer build
# does that, since starting an instrumented program costs about a second, which
# paid once per test was most of that build's test time.
# GUI marks tests that open windows: they run one at a time, since windows of
# concurrent test processes can take each other's focus and activation.
# The programs' own code is built without optimisation (line tables only), since
# what they test is in the libraries, which keep the build type's flags; this
# halves the time the test sources take to compile.
# With TRALVEX_UNITY_TESTS on, a program's sources are compiled in batches of
# eight, each batch as one unit: most of a test source's compile time is reading
# GoogleTest and the standard headers, which a batch reads once. A test file whose
# file-scope helpers are named as another file's of its program (anonymous namespaces
# too) keeps them in a namespace named after the file. NO_UNITY marks a program whose
# sources cannot share a unit.
function(tralvex_test target)
  cmake_parse_arguments(T "GUI;NO_UNITY" "" "LIBS" ${ARGN})
  add_executable(${target} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0 -g1>)
  if(TRALVEX_UNITY_TESTS AND NOT T_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  set(lock "")
  if(T_GUI)
    set(lock RESOURCE_LOCK tralvex_gui)
  endif()
  if(TRALVEX_TESTS_PER_PROGRAM)
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${lock})
  else()
    gtest_discover_tests(${target}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${lock})
  endif()
endfunction()

# tralvex_benchmark(<target> sources... [LIBS libs...])
# A Google Benchmark program; built on request, never run by the tests.
function(tralvex_benchmark target)
  if(NOT TRALVEX_BENCHMARKS)
    return()
  endif()
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    return()
  endif()
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${target} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()

# tralvex_require(<what> TARGETS targets... [HINT text])
# Stops the configure step with a clear message when a folder this one builds on is not part
# of TRALVEX_PARTS, instead of failing later at link time. HINT adds another way out to the
# message.
function(tralvex_require what)
  cmake_parse_arguments(R "" "HINT" "TARGETS" ${ARGN})
  set(hint "")
  if(R_HINT)
    set(hint " ${R_HINT}")
  endif()
  foreach(needed IN LISTS R_TARGETS)
    if(NOT TARGET ${needed})
      message(FATAL_ERROR "${what} needs the target ${needed}; add its folder to TRALVEX_PARTS${hint}")
    endif()
  endforeach()
endfunction()

# tralvex_engine_internal(<name> CORE <core target> [LIBS libs...])
# An engine's inside as its own tests and its shared object see it: the
# interface target <name>_internal with the folder's private src/ headers,
# the engine's core library, the engine frame, VOCAB32 and the platform
# library, and what else the private headers include (LIBS).
function(tralvex_engine_internal name)
  cmake_parse_arguments(E "" "CORE" "LIBS" ${ARGN})
  if(NOT E_CORE)
    message(FATAL_ERROR "tralvex_engine_internal(${name}) needs CORE <target>")
  endif()
  add_library(${name}_internal INTERFACE)
  target_include_directories(${name}_internal INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name}_internal
      INTERFACE ${E_CORE} tralvex_engine_frame ${E_LIBS} vocab32 tvplatform)
endfunction()
