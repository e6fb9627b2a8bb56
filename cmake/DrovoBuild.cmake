# Shared build rules: warnings, sanitizers, ccache and the library/test helpers.
include(GenerateExportHeader)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# lld links the large sanitizer objects several times faster than the default linker.
option(DROVO_LLD "Link with lld when it is installed" ON)
find_program(DROVO_LLD_PROGRAM ld.lld)
if(DROVO_LLD AND DROVO_LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
endif()
# A program is not relinked when only a shared library it links changed: the
# library is loaded at run time, so a change inside one library relinks only it.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

add_compile_options(-Wall -Wextra)
# Rows, states and requests are built with designated initializers that name
# only the members that differ from their defaults, on purpose; g++ reports
# every member left out (-Wextra's missing-field-initializers) although each
# takes its default member initializer. Off for the project so that a warning
# left points at real doubt.
add_compile_options(-Wno-missing-field-initializers)
if(DROVO_WERROR)
  add_compile_options(-Werror)
endif()

if(DROVO_SANITIZE)
  add_compile_options(-fsanitize=${DROVO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${DROVO_SANITIZE})
  if(DROVO_SANITIZE MATCHES "address" AND DROVO_SANITIZE MATCHES "undefined" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC pads every global with a redzone, the undefined-behaviour checks' own
    # location records among them: millions in the application library, whose data
    # then grows fourfold and whose registration records the loader relocates in
    # every test process (seconds per test). Heap, stack and use-after-scope checks stay.
    add_compile_options(--param=asan-globals=0)
  endif()
  # Line tables are all a sanitizer report needs; full debug information
  # nearly doubles the compile time of the template-heavy tests. Without them
  # (DROVO_DEBUG_LINES=OFF, as scripts/test builds) a batch compiles in about a
  # tenth less: a report then names each frame's function and offset, and the
  # undefined-behaviour checks still give file and line (they carry their own).
  option(DROVO_DEBUG_LINES "Line tables in sanitized trees, for file and line in reports" ON)
  if(DROVO_DEBUG_LINES)
    set(debug_flag "-g1")
  else()
    set(debug_flag "-g0")
  endif()
  string(REGEX REPLACE "(^| )-g( |$)" "\\1${debug_flag}\\2" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
  string(REGEX REPLACE "(^| )-g( |$)" "\\1${debug_flag}\\2" CMAKE_C_FLAGS_DEBUG "${CMAKE_C_FLAGS_DEBUG}")
endif()

# Unity builds: a target's sources are compiled in batches, so the headers they
# share are parsed once per batch instead of once per source. Every source still
# compiles alone (-DDROVO_UNITY=OFF builds them one by one). Batches of 16 took
# about 20% less CPU than batches of 8 in the application library and 30% less
# in the test programs (what neighbours share is generated once). Under clang,
# whose front end instantiates half of a batch's time, 32 take about 30% less
# than 16 in the application library (docs/perf.md), for more memory (up to
# 3.2 GB) and twice the code recompiled after an edit; the markets' folder too
# under clang, now that its batches of 32 peak near 3 GB (no line tables, the
# common headers precompiled; they peaked near 6 GB before; under g++ it keeps
# 16, Core/CMakeLists.txt). The test programs take 32 too: most
# areas then compile as one batch. The platform libraries and the separate ones
# take 32 as well: about a third less CPU than batches of 8 under clang, under
# 1 GB a batch; whole folders as one batch took about a tenth less again, but a
# toolkit edit then recompiles its 94 sources.
option(DROVO_UNITY "Compile each target's sources in batches" ON)
set(DROVO_UNITY_BATCH 32 CACHE STRING "Sources per unity batch of a library")
set(DROVO_UNITY_CORE_BATCH 32 CACHE STRING "Sources per unity batch of the application library")
set(DROVO_UNITY_TEST_BATCH 32 CACHE STRING "Sources per unity batch of a test program")
option(DROVO_CORE_PCH "Precompile the application library's common headers under clang" ON)

if(DROVO_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A batch includes its sources, so GCC takes each for a header and warns about
  # the anonymous-namespace types that tests and sources rightly keep local.
  add_compile_options(-Wno-subobject-linkage)
endif()

# clang stamps a precompiled header with its build time and refuses it once
# that differs from the file's own: one restored from the compiler cache (a
# clone elsewhere, a rebuilt tree) would then fail every compile that uses it.
function(drovo_cacheable_pch target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

if(DROVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DROVO_FUZZ needs clang (libFuzzer); scripts/fuzz configures it")
  endif()
  # Coverage feedback from every library the targets reach; libFuzzer itself
  # is linked into the fuzz programs only. Optimised a little: a fuzzer's
  # worth is its executions per second.
  add_compile_options(-fsanitize=fuzzer-no-link -O1)
endif()


# drovo_add_library(<name> SOURCES_DIR <dir> [DEPS ...] [PRIVATE_DEPS ...] [STATIC] [UNITY_BATCH n])
# Builds a shared library from every .cpp under <dir>, with an export header
# <dir>/<Name>Export.hpp (macro <UPPER>_EXPORT) generated into the build tree.
function(drovo_add_library name)
  cmake_parse_arguments(ARG "STATIC" "SOURCES_DIR;EXPORT_NAME;UNITY_BATCH" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_UNITY_BATCH)
    set(ARG_UNITY_BATCH ${DROVO_UNITY_BATCH})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.hpp)
  if(ARG_STATIC)
    add_library(${name} STATIC ${srcs} ${hdrs})
  else()
    add_library(${name} SHARED ${srcs} ${hdrs})
  endif()
  if(NOT ARG_EXPORT_NAME)
    set(ARG_EXPORT_NAME ${name})
  endif()
  string(TOUPPER ${ARG_EXPORT_NAME} upper)
  generate_export_header(${name}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME ${CMAKE_BINARY_DIR}/exports/${ARG_EXPORT_NAME}Export.hpp)
  target_include_directories(${name} PUBLIC
    ${CMAKE_SOURCE_DIR}
    ${CMAKE_BINARY_DIR}/exports)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  drovo_unity_sources(${name} ${ARG_SOURCES_DIR} 2 ${ARG_UNITY_BATCH} "${srcs}")
endfunction()

# Sources whose loops run on every screen change or stored record of the tests
# (the layout solver and engine, the renderer, the look check, the object
# store's reads and writes, the JSON records' fields) are compiled alone and at -O1
# in Debug trees, the sanitizers' checks kept: at -O0 each iterator and lambda
# step is a call of its own, and the sanitized tests spent a third of the
# program's time in them. A folder's CMakeLists names them in DROVO_HOT_SOURCES
# (absolute paths) before adding its library.
function(drovo_optimise_hot_sources target srcs)
  foreach(src IN LISTS srcs)
    if(src IN_LIST DROVO_HOT_SOURCES)
      set_property(SOURCE ${src} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS $<$<CONFIG:Debug>:-O1>)
      # A precompiled header made at -O0 does not fit an -O1 compile.
      set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# Unity batches are files of our own, written into the build tree, that include
# their sources by path from the checkout's root. Compile commands and the
# preprocessed text then name no absolute path, so a clone anywhere else hits
# the compiler cache (CMake's own batches include by absolute path).
# depth > 0 cuts the batches per folder (that many levels below <root>): a
# source added to one feature shifts only that folder's batches, not every
# batch after it. depth 0 batches the sources in order.
function(drovo_unity_sources target root depth batch_size srcs)
  drovo_optimise_hot_sources(${target} "${srcs}")
  if(NOT DROVO_UNITY)
    return()
  endif()
  if(DROVO_HOT_SOURCES)
    list(REMOVE_ITEM srcs ${DROVO_HOT_SOURCES})
  endif()
  set(ids)
  foreach(src IN LISTS srcs)
    set(key all)
    if(depth GREATER 0)
      file(RELATIVE_PATH rel ${root} ${src})
      get_filename_component(dir "${rel}" DIRECTORY)
      string(REPLACE "/" ";" parts "${dir}")
      list(LENGTH parts n)
      if(n GREATER depth)
        list(SUBLIST parts 0 ${depth} parts)
      endif()
      if(parts)
        string(JOIN "_" key ${parts})
        string(MAKE_C_IDENTIFIER "${key}" key)
      else()
        set(key root)
      endif()
    endif()
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    # A folder may set a size of its own (DROVO_UNITY_BATCH_<key>).
    set(size ${batch_size})
    if(DEFINED DROVO_UNITY_BATCH_${key})
      set(size ${DROVO_UNITY_BATCH_${key}})
    endif()
    math(EXPR batch "${count_${key}} / ${size}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set(id ${key}_${batch})
    if(NOT id IN_LIST ids)
      list(APPEND ids ${id})
      set(content_${id} "/* generated by the build: one unity batch */\n")
    endif()
    file(RELATIVE_PATH from_top ${CMAKE_SOURCE_DIR} ${src})
    string(APPEND content_${id} "#include \"${from_top}\"\n")
  endforeach()
  set(dir ${CMAKE_BINARY_DIR}/unity/${target})
  foreach(id IN LISTS ids)
    # Rewritten only when a batch's list changes, so nothing else recompiles.
    file(WRITE ${dir}/${id}.cpp.new "${content_${id}}")
    configure_file(${dir}/${id}.cpp.new ${dir}/${id}.cpp COPYONLY)
    file(REMOVE ${dir}/${id}.cpp.new)
    target_sources(${target} PRIVATE ${dir}/${id}.cpp)
  endforeach()
  set_source_files_properties(${srcs} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# drovo_test_pch_anchor(<name> <libs> [headers...]): a precompiled GoogleTest
# (and the headers named) that test programs reuse. It belongs to a program of
# its own, so it is compiled as the test programs are (-fPIE), that links only
# <libs>: reusing it from a test program would make every program wait for that
# program's libraries (a platform area for the whole application).
function(drovo_test_pch_anchor name libs)
  if(TARGET ${name})
    return()
  endif()
  set(anchor ${CMAKE_BINARY_DIR}/unity/${name}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Compiles a precompiled header that test programs reuse.\nint main() { return 0; }\n")
  endif()
  add_executable(${name} ${anchor})
  target_link_libraries(${name} PRIVATE ${libs} GTest::gmock GTest::gtest)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${ARGN})
  drovo_cacheable_pch(${name})
endfunction()

# drovo_add_test_area(<Area> [DIR <tests dir>...] [FILES <test sources>...] LIBS ...)
# One GoogleTest program per area, labelled with the area so `ctest -L <Area>` runs it.
# DIR takes every source under the folder; FILES names sources one by one, for an
# area whose tests sit in folders another area globs (they mirror the source tree).
# A file named by FILES belongs to that area alone: areas declared after it skip it,
# so such areas are declared first.
function(drovo_add_test_area area)
  cmake_parse_arguments(ARG "" "SHARD_SOURCES;SHARDS" "DIR;LIBS;FILES" ${ARGN})
  get_property(claimed GLOBAL PROPERTY DROVO_TEST_CLAIMED_FILES)
  set(srcs)
  foreach(dir IN LISTS ARG_DIR)
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(src IN LISTS dir_srcs)
      if(NOT src IN_LIST claimed)
        list(APPEND srcs ${src})
      endif()
    endforeach()
  endforeach()
  foreach(src IN LISTS ARG_FILES)
    get_filename_component(src ${src} ABSOLUTE)
    list(APPEND srcs ${src})
    set_property(GLOBAL APPEND PROPERTY DROVO_TEST_CLAIMED_FILES ${src})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  set(target test_${area})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} drovo_test_support GTest::gmock GTest::gtest)
  # One precompiled GoogleTest for every test program (same flags; their own
  # definitions don't reach it). Under clang, the programs that link the
  # application share a second one that adds its common headers
  # (cmake/pch/CoreCommon.hpp).
  if(DROVO_CORE_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND "drovo_core" IN_LIST ARG_LIBS)
    drovo_test_pch_anchor(drovo_test_core_pch drovo_core ${CMAKE_SOURCE_DIR}/cmake/pch/CoreCommon.hpp)
    target_precompile_headers(${target} REUSE_FROM drovo_test_core_pch)
  else()
    drovo_test_pch_anchor(drovo_test_pch "")
    target_precompile_headers(${target} REUSE_FROM drovo_test_pch)
  endif()
  # g++ 12 at -O2 and above reports libstdc++'s own string, vector and variant
  # code, once inlined into the tests' fixtures and tables of cases, as writing
  # or reading out of bounds, overlapping or reading uninitialised memory: false
  # positives of its middle-end warnings, which the libraries themselves pass.
  # Off in the test programs of optimised g++ builds, so a Release build with
  # warnings as errors passes.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds>)
  endif()
  drovo_unity_sources(${target} ${CMAKE_SOURCE_DIR}/tests 0 ${DROVO_UNITY_TEST_BATCH} "${srcs}")
  if(NOT ARG_SHARD_SOURCES)
    set(ARG_SHARD_SOURCES ${DROVO_TEST_SHARD_SOURCES})
  endif()
  drovo_add_test_shards(${area} ${target} "${srcs}" ${ARG_SHARD_SOURCES} ${ARG_SHARDS})
endfunction()

# A sanitized test process pays about 2 s and 660 MB before its first test, so a
# program runs in a few shards (one CTest entry each, labelled with the area), not
# one CTest entry per test. tests/support/TestMain.cpp starts the program once per
# shard, deals itself whole suites (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX) and
# forks each suite from that start (DROVO_TEST_EACH_IN_CHILD); a suite that fails
# runs again test by test, so a failing, crashing or hanging test
# (DROVO_TEST_TIMEOUT) is listed by name, and the rest of its shard still runs. The shards of all areas
# run side by side. By hand, the program runs its tests, or those --gtest_filter
# names, in one process.
set(DROVO_TEST_SHARD_SOURCES 8 CACHE STRING "Test sources per CTest shard of a test program")
set(DROVO_TEST_SHARD_TIMEOUT 1800 CACHE STRING "CTest's time limit of one shard, in seconds")
# An area whose tests are long (the tours run the whole program) asks for
# fewer sources per shard (SHARD_SOURCES), so its shards run side by side; one
# whose sources hold several long suites names its number of shards (SHARDS).
function(drovo_add_test_shards area target srcs per_shard)
  list(LENGTH srcs n)
  math(EXPR shards "(${n} + ${per_shard} - 1) / ${per_shard}")
  if(ARGN)
    list(GET ARGN 0 shards)
  endif()
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    set(name ${area}.${i}of${shards})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES
      LABELS ${area}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};DROVO_TEST_EACH_IN_CHILD=1"
      TIMEOUT ${DROVO_TEST_SHARD_TIMEOUT})
  endforeach()
endfunction()
