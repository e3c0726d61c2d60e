# Turns the text sources in assets/ into the files that the game reads, in <build>/assets.

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_OUTPUT})
add_custom_target(assets ALL)

# These are read as they are written, so an edit shows at the next start without a build.
set(ASSETS_READ_AS_WRITTEN backend data templates)
foreach(folder ${ASSETS_READ_AS_WRITTEN})
  file(CREATE_LINK ${ASSET_SOURCES}/${folder} ${ASSET_OUTPUT}/${folder} SYMBOLIC)
endforeach()

# Pictures and sounds are kept by the hash of their source, so a new build folder renders none of them again.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(asset_cache $ENV{XDG_CACHE_HOME}/marvello)
elseif(IS_DIRECTORY "$ENV{HOME}")
  set(asset_cache $ENV{HOME}/.cache/marvello)
else()
  set(asset_cache ${CMAKE_BINARY_DIR}/asset-cache)
endif()
set(MARVELLO_ASSET_CACHE ${asset_cache} CACHE PATH "Where rendered assets are kept between builds")

file(GLOB pipelines CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/assets/*.cmake)
foreach(pipeline ${pipelines})
  include(${pipeline})
endforeach()
