# One static library for each layer of src/. A layer links only the layers whose headers it includes, so
# that a program built on a low layer alone links nothing above it, and the linker refuses a call upwards.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(prelude STATIC ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(prelude PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Prelude.h)
target_include_directories(prelude PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(prelude PUBLIC fmt::fmt)

# Gives `target` every source below the folders named after it, but none below the folders after EXCLUDE.
function(marvello_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder ${arg_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/Empty.cpp ${sources})
  target_precompile_headers(${target} REUSE_FROM prelude)
endfunction()

# Declares the library of the layer in src/`folder` and the folders after ALSO; it is named after `folder`.
# LINKS names the layers that it includes, less those that these bring along. PUBLIC and PRIVATE name
# other libraries, as for target_link_libraries. A folder of an earlier layer inside one of these is left to
# that layer.
function(marvello_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ALSO;LINKS;PUBLIC;PRIVATE")
  string(REPLACE "/" "_" target ${folder})
  set(folders ${folder} ${layer_ALSO})
  get_property(declared GLOBAL PROPERTY MARVELLO_LAYER_FOLDERS)
  set(paths "")
  set(theirs "")
  foreach(own ${folders})
    list(APPEND paths ${PROJECT_SOURCE_DIR}/src/${own})
    foreach(other ${declared})
      if(other MATCHES "^${own}/")
        list(APPEND theirs ${PROJECT_SOURCE_DIR}/src/${other})
      endif()
    endforeach()
  endforeach()
  add_library(${target} STATIC)
  marvello_sources(${target} ${paths} EXCLUDE ${theirs})
  list(TRANSFORM layer_LINKS REPLACE "/" "_")
  target_link_libraries(${target} PUBLIC prelude ${layer_LINKS} ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY MARVELLO_LAYER_NAMES ${folder})
  set_property(GLOBAL APPEND PROPERTY MARVELLO_LAYER_FOLDERS ${folders})
  set_property(GLOBAL PROPERTY MARVELLO_FOLDERS_${target} ${folders})
endfunction()
