# SPDX-License-Identifier: GPL-3.0-or-later
# One call per test program, whatever its kind (after fmt's add_fmt_test).
find_package(GTest REQUIRED)
include(GoogleTest)
if(TRILVANE_UI)
  find_package(Qt6 REQUIRED COMPONENTS Test)
endif()

# trilvane_gtest(<program> <sources>... [LIBRARIES <targets>...])
# GoogleTest cases, each one a ctest test of its own.
function(trilvane_gtest programme)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES")
  add_executable(${programme} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${programme} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${programme} DISCOVERY_TIMEOUT 60)
endfunction()

# trilvane_qtest(<program> <sources>... [NAME <test>] [TIMEOUT <seconds>]
#                [SCREEN <offscreen config file>]
#                [ARGUMENTS <arguments>...] [LIBRARIES <targets>...])
# A Qt Test program, one ctest test (named after the program by default), run
# on the offscreen platform: no display needed. SCREEN gives that platform a
# screen of its own size (Qt's default is 800 x 800).
function(trilvane_qtest programme)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;TIMEOUT;SCREEN" "ARGUMENTS;LIBRARIES")
  if(NOT arg_NAME)
    set(arg_NAME ${programme})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  set(plateforme offscreen)
  if(arg_SCREEN)
    set(plateforme "offscreen:configfile=${arg_SCREEN}")
  endif()
  add_executable(${programme} ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${programme} PROPERTIES AUTOMOC ON)
  target_link_libraries(${programme} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${arg_NAME} COMMAND ${programme} ${arg_ARGUMENTS})
  # Any window may open the voice (its preferences dialog does), whose
  # client library leaks what LeakSanitizer would report.
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT
    "QT_QPA_PLATFORM=${plateforme};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/libspeechd.supp")
endfunction()
