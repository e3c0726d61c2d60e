# The game, the playtest driver, the level tuner and the benchmarks.

add_library(playtest STATIC)
marvello_sources(playtest ${PROJECT_SOURCE_DIR}/tools/playtest)
target_include_directories(playtest PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(playtest PUBLIC app)

function(marvello_program name main library)
  add_executable(${name} ${main})
  target_compile_definitions(${name} PRIVATE MARVELLO_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE ${library} CLI11::CLI11)
  add_dependencies(${name} assets)
endfunction()
marvello_program(marvello src/app/main.cpp app)
marvello_program(marvello-playtest tools/playtest/main.cpp playtest)

# It needs only the rules, so it is quick to build with optimisation, and links nothing of the device.
add_executable(marvello-levels tools/levels/main.cpp)
marvello_sources(marvello-levels ${PROJECT_SOURCE_DIR}/tools/playtest/bot)
target_include_directories(marvello-levels PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(marvello-levels PRIVATE board_rules CLI11::CLI11)

file(GLOB benchmarks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/benchmarks/*.cpp)
if(benchmarks)
  add_executable(marvello-benchmarks EXCLUDE_FROM_ALL ${benchmarks})
  target_precompile_headers(marvello-benchmarks REUSE_FROM prelude)
  target_link_libraries(marvello-benchmarks PRIVATE test_support benchmark::benchmark_main)
  add_dependencies(marvello-benchmarks assets)
endif()

# What scripts/measure compares the window with: a bare window, and the clock of every picture shown.
add_executable(marvello-bare-window tools/benchmarks/window/BareWindow.cpp)
target_link_libraries(marvello-bare-window PRIVATE PkgConfig::Sdl)
add_library(marvello-present-clock MODULE tools/benchmarks/window/PresentClock.cpp)
target_link_libraries(marvello-present-clock PRIVATE PkgConfig::Sdl ${CMAKE_DL_LIBS})
