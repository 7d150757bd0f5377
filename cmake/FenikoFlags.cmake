# Flags every target of the project shares. The arithmetic must be bit-exact:
# no fast-math and no contraction of a multiply and an add into one rounding.
add_library(feniko_flags INTERFACE)
add_library(Feniko::flags ALIAS feniko_flags)
target_compile_options(feniko_flags INTERFACE
  -Wall -Wextra -Wpedantic
  -ffp-contract=off -fno-fast-math)
if(FENIKO_SOFT_EXTENDED80)
  target_compile_definitions(feniko_flags INTERFACE FENIKO_SOFT_EXTENDED80=1)
endif()

# Adds a GoogleTest executable and registers its cases with CTest. Without
# GoogleTest (the window's own Windows build) the target is only declared, so
# that the settings made on it still apply, and is never built.
# RUN_SERIAL: the cases change what every program of the machine reads (the
# user's regional settings), so no other test may run beside them;
# SERIAL_TESTS <GoogleTest filter>: only the cases it matches do.
function(feniko_add_gtest name)
  cmake_parse_arguments(ARG "RUN_SERIAL" "SERIAL_TESTS" "SOURCES;LIBS" ${ARGN})
  if(NOT FENIKO_BUILD_GTESTS)
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Feniko::flags GTest::gtest GTest::gtest_main)
  if(EMSCRIPTEN)
    # Under Node the tests read their tables from the real file system, and
    # the .wasm is read and compiled at once (Node's fetch takes no path).
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
      -sWASM_ASYNC_COMPILATION=0)
  endif()
  if(ARG_SERIAL_TESTS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${ARG_SERIAL_TESTS}"
      PROPERTIES ENVIRONMENT "LC_ALL=C")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ARG_SERIAL_TESTS}"
      PROPERTIES ENVIRONMENT "LC_ALL=C" RUN_SERIAL TRUE)
    return()
  endif()
  set(serial FALSE)
  if(ARG_RUN_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "LC_ALL=C" RUN_SERIAL ${serial})
endfunction()
