# The readers of text from outside the game, each fed by a fuzz target in a folder of tests/fuzz.
#
# With MARVELLO_FUZZ (the fuzz preset) each folder gives a libFuzzer program, fuzz-FOLDER. In any other build it
# gives a test that runs every file of its corpus/ and regressions/ through the same code, which takes seconds.

option(MARVELLO_FUZZ "Build the fuzz targets for libFuzzer" OFF)
add_custom_target(fuzzers)

file(GLOB fuzz_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/*)
foreach(folder ${fuzz_folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(name ${folder} NAME)
  add_executable(fuzz-${name} EXCLUDE_FROM_ALL ${folder}/Fuzz.cpp)
  target_precompile_headers(fuzz-${name} REUSE_FROM prelude)
  target_link_libraries(fuzz-${name} PRIVATE test_support)
  add_dependencies(fuzz-${name} assets)
  if(MARVELLO_FUZZ)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})
  else()
    target_sources(fuzz-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/Replay.cpp)
    add_dependencies(tests fuzz-${name})
    add_test(NAME fuzz.${name}.replay COMMAND fuzz-${name} ${folder}/corpus ${folder}/regressions)
    set_tests_properties(fuzz.${name}.replay PROPERTIES TIMEOUT 120)
  endif()
endforeach()
