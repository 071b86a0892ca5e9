# What makes a cold build fast (scripts/measure-build measures each of them;
# docs/ARCHITECTURE.md keeps the figures). Each can be turned off to measure
# the build without it.

# Unity builds: the sources of a library or test executable are compiled in
# batches, each batch one translation unit, so the heavy headers are read once
# per batch instead of once per file. Names at file scope (anonymous
# namespaces, static functions, using-directives) are then shared by the files
# of a batch: they must be unique within their target (docs/ARCHITECTURE.md
# says how). The batches are ours rather than CMAKE_UNITY_BUILD's because
# CMake's batch files include each source by its absolute path, which would
# tie every cached compilation to one checkout (the compiler cache serves any
# clone only when no compile input names the checkout's folder): ours name
# each source relative to src/, found through the include path.
option(KOVEL_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(KOVEL_UNITY_BATCH_SIZE 8 CACHE STRING "Source files per unity batch")
message(STATUS "Unity build: ${KOVEL_UNITY_BUILD} (batches of ${KOVEL_UNITY_BATCH_SIZE})")

# Writes the batch file of kovel_unity()'s loop and makes its object depend on
# the window layouts (.ui) of its sources' folders: the uic headers they
# include are made by the target's autogen step while the build runs, after
# Ninja has judged the batch up to date, so without this a changed layout
# reached the program only at the build after.
macro(kovel_unity_write_batch)
  set(unity ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${batch}.cpp)
  file(CONFIGURE OUTPUT ${unity} CONTENT "// Made by cmake/build_speed.cmake.\n${content}" @ONLY)
  list(APPEND unity_files ${unity})
  list(REMOVE_DUPLICATES folders)
  set(layouts "")
  foreach(folder IN LISTS folders)
    file(GLOB folder_layouts "${folder}/*.ui")
    list(APPEND layouts ${folder_layouts})
  endforeach()
  if(layouts)
    set_source_files_properties(${unity} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${layouts}")
  endif()
endmacro()

# kovel_unity(<target>): batches the target's .cpp files under src/ that do
# not carry SKIP_UNITY_BUILD_INCLUSION (a file that cannot share its batch
# sets it, with a comment saying why). Call it after the last target_sources.
function(kovel_unity target)
  if(NOT KOVEL_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batchable)
  foreach(f IN LISTS sources)
    get_filename_component(f "${f}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_source_file_property(skip "${f}" SKIP_UNITY_BUILD_INCLUSION)
    string(FIND "${f}" "${PROJECT_SOURCE_DIR}/src/" under_src)
    if(f MATCHES "\\.cpp$" AND under_src EQUAL 0 AND NOT skip)
      list(APPEND batchable "${f}")
    endif()
  endforeach()
  list(SORT batchable)
  list(LENGTH batchable count)
  if(count LESS 2)
    return()
  endif()
  set(batch 0)
  set(in_batch 0)
  set(content "")
  set(folders "")
  set(unity_files)
  foreach(f IN LISTS batchable)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src "${f}")
    string(APPEND content "#include \"${rel}\"\n")
    get_filename_component(folder "${f}" DIRECTORY)
    list(APPEND folders "${folder}")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL KOVEL_UNITY_BATCH_SIZE)
      kovel_unity_write_batch()
      math(EXPR batch "${batch} + 1")
      set(in_batch 0)
      set(content "")
      set(folders "")
    endif()
  endforeach()
  if(in_batch GREATER 0)
    kovel_unity_write_batch()
  endif()
  # The sources stay in the target (the Qt moc step reads them) but are
  # compiled through their batch only.
  set_source_files_properties(${batchable} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${unity_files})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Precompiled headers: the standard library, Qt Widgets and GoogleTest headers
# that most files read, compiled once per group into a small donor target
# and reused by every target of that group (kovel_use_precompiled_headers).
# A target may only reuse a header compiled with the same flags, so the
# groups follow the flags: libraries, window libraries, tests, window tests.
# The fuzz build (clang, sanitizers) goes without.
if(KOVEL_FUZZ)
  set(kovel_pch_default OFF)
else()
  set(kovel_pch_default ON)
endif()
option(KOVEL_PCH "Precompile the heavy, stable headers" ${kovel_pch_default})
message(STATUS "Precompiled headers: ${KOVEL_PCH}")

# Debug information: the programs and libraries keep full debug information
# (crash reports need it); the test executables keep line tables only, which
# is enough for a backtrace and makes them cheaper to compile and link.
set(KOVEL_TEST_DEBUG_OPTION "-g1" CACHE STRING "Debug option of the test targets (empty: as the build type says)")

# A faster linker when one is installed (scripts/setup installs mold): mold,
# else lld, else the toolchain's default.
option(KOVEL_FAST_LINKER "Link with mold or lld when present" ON)
set(kovel_linker "default")
if(KOVEL_FAST_LINKER)
  include(CheckLinkerFlag)
  foreach(candidate mold lld)
    check_linker_flag(CXX "-fuse-ld=${candidate}" KOVEL_HAVE_LINKER_${candidate})
    if(KOVEL_HAVE_LINKER_${candidate})
      add_link_options(-fuse-ld=${candidate})
      set(kovel_linker ${candidate})
      break()
    endif()
  endforeach()
endif()
message(STATUS "Linker: ${kovel_linker}")

set(kovel_pch_std <algorithm> <cmath> <cstdint> <cstdio> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <set> <sstream> <string> <string_view> <utility> <vector>)
set(kovel_pch_widgets <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPushButton>
    <QString> <QTimer> <QWidget>)
set(kovel_pch_gtest <gtest/gtest.h> <gmock/gmock.h>)

# The donor of a group: an empty library that compiles the group's headers.
function(kovel_pch_donor group)
  set(src ${CMAKE_BINARY_DIR}/pch/${group}.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "// The precompiled headers of the ${group} targets are made here.\n")
  endif()
  add_library(kovel_pch_${group} STATIC ${src})
  set_target_properties(kovel_pch_${group} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  target_link_libraries(kovel_pch_${group} PRIVATE ${ARGN})
endfunction()

if(KOVEL_PCH)
  # Every donor links Qt Core as every library does (through the platform
  # layer): Qt's flags (position-independent code) must match.
  kovel_pch_donor(library Qt6::Core)
  target_precompile_headers(kovel_pch_library PRIVATE ${kovel_pch_std})
  kovel_pch_donor(widgets Qt6::Widgets)
  target_precompile_headers(kovel_pch_widgets PRIVATE ${kovel_pch_std} ${kovel_pch_widgets})
  kovel_pch_donor(test Qt6::Core GTest::gtest GTest::gmock)
  target_precompile_headers(kovel_pch_test PRIVATE ${kovel_pch_std} ${kovel_pch_gtest})
  kovel_pch_donor(guitest Qt6::Widgets GTest::gtest GTest::gmock)
  target_precompile_headers(kovel_pch_guitest PRIVATE ${kovel_pch_std} ${kovel_pch_widgets} ${kovel_pch_gtest})
  foreach(group test guitest)
    if(KOVEL_TEST_DEBUG_OPTION)
      target_compile_options(kovel_pch_${group} PRIVATE ${KOVEL_TEST_DEBUG_OPTION})
    endif()
  endforeach()
  # A header that does not match the flags is read as text instead: slower
  # but correct. The warning makes such a mismatch visible in the build log.
  add_compile_options(-Winvalid-pch)
endif()

# kovel_use_precompiled_headers(<target> library|widgets|test|guitest)
function(kovel_use_precompiled_headers target group)
  if(KOVEL_PCH)
    target_precompile_headers(${target} REUSE_FROM kovel_pch_${group})
  endif()
endfunction()

# kovel_test_debug(<target>): the debug level of a test executable or test
# library.
function(kovel_test_debug target)
  if(KOVEL_TEST_DEBUG_OPTION)
    target_compile_options(${target} PRIVATE ${KOVEL_TEST_DEBUG_OPTION})
  endif()
endfunction()
