# tw_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2]
#             [TIMEOUT seconds] [WINDOWS_ONLY])
# One GoogleTest program is one ctest test. Each writes its results as XML
# into the build's test-results folder, which scripts/test totals. The label
# "tsan" marks the programs that scripts/test also runs under ThreadSanitizer.
#
# TIMEOUT: a few times the program's usual run time under Wine, so a hang
# is reported in good time; programs of a few seconds keep the default. The
# 32-bit build runs under emulation, several times slower: its limits are
# scaled.
set(TW_TEST_TIMEOUT_DEFAULT 60)
set(TW_TEST_TIMEOUT_SCALE 1)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(TW_TEST_TIMEOUT_SCALE 4)
endif()

function(tw_add_test name)
  cmake_parse_arguments(T "WINDOWS_ONLY" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_WINDOWS_ONLY AND NOT TW_WINDOWS)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TW_RES_DIR="${TW_RES_DIR}"
                                             TW_SOURCE_DIR="${TW_SOURCE_DIR}")
  set(results ${CMAKE_BINARY_DIR}/test-results/${name}.xml)
  if(TW_WINDOWS)
    # Under Wine the Unix root is drive Z:; without a drive the program
    # would take the path as relative to its working folder.
    set(results Z:${results})
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_output=xml:${results})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${TW_TEST_TIMEOUT_DEFAULT})
  endif()
  math(EXPR timeout "${T_TIMEOUT} * ${TW_TEST_TIMEOUT_SCALE}")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
