# Packs the level files of assets/levels into the chunks of <build>/assets/JellyLevels.
set(pack_levels ${PROJECT_SOURCE_DIR}/tools/assets/PackLevels.cmake)
set(replay_order ${ASSET_SOURCES}/backend/flags.levels.json)
file(GLOB level_sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/levels/*.json)
# Changes when a level is removed, which no time stamp shows.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/levels.list CONTENT "${level_sources}")

add_custom_command(
  OUTPUT ${ASSET_OUTPUT}/JellyLevels/LevelChunksSO.json
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${ASSET_SOURCES}/levels -DOUTPUT=${ASSET_OUTPUT}/JellyLevels
          -DREPLAY_ORDER=${replay_order} -P ${pack_levels}
  DEPENDS ${pack_levels} ${level_sources} ${ASSET_SOURCES}/levels/version.txt ${CMAKE_BINARY_DIR}/levels.list
          ${replay_order}
  COMMENT "Packing the levels"
  VERBATIM)
add_custom_target(levels DEPENDS ${ASSET_OUTPUT}/JellyLevels/LevelChunksSO.json)
add_dependencies(assets levels)
