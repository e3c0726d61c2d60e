# One test program for each layer, from the folder of tests/ that mirrors it.

enable_testing()
include(GoogleTest)
add_custom_target(tests)

add_library(test_support STATIC EXCLUDE_FROM_ALL)
marvello_sources(test_support ${PROJECT_SOURCE_DIR}/tests/support)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC playtest GTest::gmock)

foreach(folder ${MARVELLO_LAYERS})
  string(REPLACE "/" "_" target test_${folder})
  add_executable(${target} EXCLUDE_FROM_ALL)
  marvello_sources(${target} ${PROJECT_SOURCE_DIR}/tests/${folder})
  target_link_libraries(${target} PRIVATE test_support GTest::gmock_main)
  add_dependencies(${target} assets)
  add_dependencies(tests ${target})
  gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endforeach()
