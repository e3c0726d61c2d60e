# The game, the playtest driver and the benchmarks.

file(GLOB_RECURSE benchmarks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/benchmarks/*.cpp)
if(benchmarks)
  add_executable(marvello-benchmarks EXCLUDE_FROM_ALL)
  marvello_sources(marvello-benchmarks ${PROJECT_SOURCE_DIR}/tools/benchmarks)
  target_link_libraries(marvello-benchmarks PRIVATE test_support benchmark::benchmark_main)
  add_dependencies(marvello-benchmarks assets)
endif()
