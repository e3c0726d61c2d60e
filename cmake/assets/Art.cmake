# Renders assets/art/**.svg to <build>/assets/art, and copies the fonts to <build>/assets/fonts.

add_executable(marvello-render-art ${PROJECT_SOURCE_DIR}/tools/assets/RenderArt.cpp)
# A build step, so it is optimised and free of sanitizers in every configuration.
set_target_properties(marvello-render-art PROPERTIES COMPILE_OPTIONS "-O2;-Wall;-Wextra;-Werror" LINK_OPTIONS "")
target_link_libraries(marvello-render-art PRIVATE fmt::fmt pugixml::pugixml)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The list is an input of its own, so that removing a picture also runs the step.
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${ASSET_SOURCES}/art/*.svg)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pictures.txt CONTENT "${pictures}")

add_custom_command(
  OUTPUT ${ASSET_OUTPUT}/art/index.txt
  COMMAND marvello-render-art ${RSVG_CONVERT} ${ASSET_SOURCES}/art ${MARVELLO_ASSET_CACHE}/art ${ASSET_OUTPUT}/art
  DEPENDS marvello-render-art ${pictures} ${CMAKE_BINARY_DIR}/pictures.txt
  COMMENT "Rendering the art"
  VERBATIM)
add_custom_target(art DEPENDS ${ASSET_OUTPUT}/art/index.txt)
add_dependencies(assets art)

foreach(weight Black Bold)
  find_file(FONT_${weight} Mplus2-${weight}.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
  file(COPY ${FONT_${weight}} DESTINATION ${ASSET_OUTPUT}/fonts)
endforeach()
