# Turns the text sources in assets/ into the files that the game reads, in <build>/assets.

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_OUTPUT})
add_custom_target(assets ALL)

# These are read as they are written, so an edit shows at the next start without a build.
foreach(folder backend data templates)
  file(CREATE_LINK ${ASSET_SOURCES}/${folder} ${ASSET_OUTPUT}/${folder} SYMBOLIC)
endforeach()

file(GLOB pipelines CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/assets/*.cmake)
foreach(pipeline ${pipelines})
  include(${pipeline})
endforeach()
