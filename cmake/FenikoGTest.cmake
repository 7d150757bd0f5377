# GoogleTest: the installed package, or, where there is none for the target
# (MinGW), built here from the sources that Debian's libgtest-dev ships.
set(FENIKO_GTEST_SOURCE_DIR "" CACHE PATH "Build GoogleTest from these sources instead of finding it")
if(FENIKO_GTEST_SOURCE_DIR)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${FENIKO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its own code is not held to our warning rules.
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
