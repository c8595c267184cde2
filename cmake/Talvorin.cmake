# Helpers shared by every CMakeLists.txt of the project.

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt.
function(talvorin_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# talvorin_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QTEST] [DB] [TIMEOUT <s>]
#                   [TABLES <group...>])
# GoogleTest unless QTEST is given. DB marks a test that needs the private
# database and the middleware started by scripts/test.sh (label "db").
# TABLES names table groups the test writes together with other test programs
# in ways their own keys do not keep apart (whole-range clean-ups, the
# screens' own multi-row saves): ctest runs the programs of one group one at
# a time (RESOURCE_LOCK). GUI tests run on the offscreen platform.
function(talvorin_add_test)
  cmake_parse_arguments(T "QTEST;DB" "NAME;TIMEOUT" "SOURCES;LIBS;TABLES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  # Every test links all screens; with their debug information a build's test
  # programs take gigabytes. Test failures name their file and line without
  # it, and the symbol names stay for a backtrace; -DTALVORIN_TEST_DEBUG_INFO=ON
  # keeps it for a session in the debugger.
  if(NOT TALVORIN_TEST_DEBUG_INFO
     AND (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${T_NAME} PRIVATE -Wl,--strip-debug)
  endif()
  if(T_QTEST)
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main ${T_LIBS})
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(labels unit)
  if(T_DB)
    set(labels db)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    LABELS "${labels}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVORIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(T_TABLES)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK "${T_TABLES}")
  endif()
endfunction()
