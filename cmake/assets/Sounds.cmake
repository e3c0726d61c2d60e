# Renders the recipes and scores of assets/sounds to <build>/assets/sounds.

foreach(program abc2midi fluidsynth sox)
  find_program(PROGRAM_${program} ${program} REQUIRED)
endforeach()
find_file(SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(render_sounds ${PROJECT_SOURCE_DIR}/tools/assets/render-sounds)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/sounds/*.sh ${ASSET_SOURCES}/sounds/*.abc)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sounds.stamp
  COMMAND ${render_sounds} ${ASSET_SOURCES}/sounds ${SOUNDFONT} ${MARVELLO_ASSET_CACHE}/sounds
          ${ASSET_OUTPUT}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sounds.stamp
  DEPENDS ${render_sounds} ${sound_sources}
  COMMENT "Rendering the sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${CMAKE_BINARY_DIR}/sounds.stamp)
add_dependencies(assets sounds)
