# Helpers that give every library folder the same shape: the folder's .cpp
# files form one library, its tests/ folder one GoogleTest executable.
# Precompiled headers, unity batches and the test debug level come from
# build_speed.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/build_speed.cmake)

# Qt's moc step of a target reruns after every configure (which a new or
# removed source file triggers), so that a new file with Q_OBJECT is moc'ed
# in an existing build folder too: the step's own record of its inputs only
# lists the files it found when it last ran.
function(kovel_moc_after_configure target)
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# kovel_library(<target> [LINKS <libs...>])
function(kovel_library target)
  cmake_parse_arguments(A "" "" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${srcs})
  kovel_moc_after_configure(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${KOVEL_GENERATED_DIR})
  target_link_libraries(${target} PUBLIC ${A_LINKS})
  if("Qt6::Widgets" IN_LIST A_LINKS)
    kovel_use_precompiled_headers(${target} widgets)
  else()
    kovel_use_precompiled_headers(${target} library)
  endif()
  kovel_unity(${target})
endfunction()

# kovel_tests(<target> [GUI] [LINKS <libs...>])
# Builds tests/*.cpp of the current folder into one executable and registers
# each test with CTest. GUI tests get a main that creates an offscreen
# QApplication.
function(kovel_tests target)
  cmake_parse_arguments(A "GUI" "" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT srcs)
    return()
  endif()
  # Each test program's own state folder (the record of installed data
  # folders): the tests' scratch folders never reach the user's.
  add_executable(${target} ${srcs} ${PROJECT_SOURCE_DIR}/src/platform/testing/own_state_folder.cpp)
  kovel_moc_after_configure(${target})
  kovel_test_debug(${target})
  if(A_GUI)
    target_link_libraries(${target} PRIVATE ${A_LINKS} kovel_gui_test_main GTest::gtest GTest::gmock)
    kovel_use_precompiled_headers(${target} guitest)
  else()
    target_link_libraries(${target} PRIVATE ${A_LINKS} kovel_test_support GTest::gtest GTest::gmock GTest::gtest_main)
    kovel_use_precompiled_headers(${target} test)
  endif()
  kovel_unity(${target})
  add_dependencies(${target} kovel_databases)
  gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KOVEL_TEST_ARTIFACTS=${CMAKE_BINARY_DIR}/test-artifacts")
endfunction()

# kovel_bench(<target> [LINKS <libs...>])
# One Google Benchmark executable from bench/<target>.cpp. Benchmarks are
# built only with -DKOVEL_BENCH=ON (scripts/bench) and never run by CTest.
function(kovel_bench target)
  cmake_parse_arguments(A "" "" "LINKS" ${ARGN})
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${target}.cpp)
  target_link_libraries(${target} PRIVATE ${A_LINKS} benchmark::benchmark)
  add_dependencies(${target} kovel_databases)
  set_property(GLOBAL APPEND PROPERTY KOVEL_BENCHMARKS ${target})
endfunction()
