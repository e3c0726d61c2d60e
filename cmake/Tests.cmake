# One test program for each layer, from the folders of tests/ that mirror it, and the support they share.

enable_testing()
include(GoogleTest)
add_custom_target(tests)

# The support comes in tiers, each a library on the lowest layer it needs, so that a test of the rules builds
# and links without the engine, and one of the runtime without the game.
set(support ${PROJECT_SOURCE_DIR}/tests/support)
function(marvello_test_tier name)
  cmake_parse_arguments(PARSE_ARGV 1 tier "" "" "SOURCES;LINKS")
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/Empty.cpp ${tier_SOURCES})
  target_precompile_headers(${name} REUSE_FROM prelude)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC ${tier_LINKS} GTest::gmock)
endfunction()
# Boards sketched in text.
marvello_test_tier(test_support_rules SOURCES ${support}/BoardSketch.cpp LINKS board_rules)
# A run on a virtual clock, its storage and the embedded backend, and what a power cut would leave of them.
marvello_test_tier(test_support_runtime SOURCES ${support}/TestRuntime.cpp ${support}/TestBackend.cpp
                   ${support}/TestDisk.cpp ${support}/PowerCut.cpp LINKS platform_backend SQLiteCpp PkgConfig::Sqlite)
# An empty stage. It names the components that the tier above it lists, and links nothing else of the game.
marvello_test_tier(test_support_engine SOURCES ${support}/TestEngine.cpp LINKS test_support_runtime platform_engine)
# The engine's components alone, for the tests of the engine and of core, which name nothing of the game's.
marvello_test_tier(test_support_widgets SOURCES ${support}/components/EngineTestComponents.cpp
                   LINKS test_support_engine)
# The board's components and sketched boards, for the board's tests.
marvello_test_tier(test_support_board SOURCES ${support}/components/BoardTestComponents.cpp
                   LINKS test_support_engine test_support_rules board)
# The whole game under the playtest driver, with the rest of the support.
file(GLOB game_support CONFIGURE_DEPENDS ${support}/*.cpp)
foreach(tier test_support_rules test_support_runtime test_support_engine)
  get_target_property(tier_sources ${tier} SOURCES)
  list(REMOVE_ITEM game_support ${tier_sources})
endforeach()
marvello_test_tier(test_support SOURCES ${game_support} ${support}/components/GameTestComponents.cpp
                   LINKS test_support_rules test_support_engine playtest)

# The tier of each layer's tests; those of the layers not named here may use the whole game.
set(tier_platform_base test_support_runtime)
set(tier_platform_storage test_support_runtime)
set(tier_platform_backend test_support_runtime)
set(tier_platform_sdk test_support_runtime)
set(tier_board_rules test_support_rules)
set(tier_platform_engine test_support_widgets)
set(tier_core test_support_widgets)
set(tier_board test_support_board)
set(tier_events_model test_support_runtime)

get_property(layers GLOBAL PROPERTY MARVELLO_LAYER_NAMES)
get_property(all_folders GLOBAL PROPERTY MARVELLO_LAYER_FOLDERS)
foreach(layer ${layers})
  string(REPLACE "/" "_" library ${layer})
  get_property(folders GLOBAL PROPERTY MARVELLO_FOLDERS_${library})
  set(paths "")
  set(theirs "")
  foreach(own ${folders})
    list(APPEND paths ${PROJECT_SOURCE_DIR}/tests/${own})
    foreach(other ${all_folders})
      if(other MATCHES "^${own}/" AND NOT other IN_LIST folders)
        list(APPEND theirs ${PROJECT_SOURCE_DIR}/tests/${other})
      endif()
    endforeach()
  endforeach()
  set(target test_${library})
  if(NOT DEFINED tier_${library})
    set(tier_${library} test_support)
  endif()
  add_executable(${target} EXCLUDE_FROM_ALL)
  marvello_sources(${target} ${paths} EXCLUDE ${theirs})
  target_link_libraries(${target} PRIVATE ${library} ${tier_${library}} GTest::gmock_main)
  add_dependencies(${target} assets)
  add_dependencies(tests ${target})
  gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600
    ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp")
endforeach()
