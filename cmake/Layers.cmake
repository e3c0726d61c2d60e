# One static library for each folder of src/, stacked in the order of declaration.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(prelude STATIC ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(prelude PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Prelude.h)
target_include_directories(prelude PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(prelude PUBLIC fmt::fmt)

# Gives `target` every source below the folders named after it.
function(marvello_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/Empty.cpp ${sources})
  target_precompile_headers(${target} REUSE_FROM prelude)
endfunction()

set(MARVELLO_TOP_LAYER prelude)
set(MARVELLO_LAYERS "")

# Declares the library of src/`folder`; further arguments go to target_link_libraries.
function(marvello_layer folder)
  string(REPLACE "/" "_" target ${folder})
  add_library(${target} STATIC)
  marvello_sources(${target} ${PROJECT_SOURCE_DIR}/src/${folder})
  target_link_libraries(${target} PUBLIC ${MARVELLO_TOP_LAYER} ${ARGN})
  set(MARVELLO_TOP_LAYER ${target} PARENT_SCOPE)
  set(MARVELLO_LAYERS ${MARVELLO_LAYERS} ${folder} PARENT_SCOPE)
endfunction()
