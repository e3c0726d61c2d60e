# The game, its assets, a desktop entry and an icon. The game finds share/games/marvello from where its
# program lies. The assets keep out of share/marvello: with the prefix ~/.local, that is where progress is
# saved, and clearing the progress would take the game with it.

install(TARGETS marvello RUNTIME DESTINATION bin)
foreach(folder art fonts JellyLevels sounds)
  install(DIRECTORY ${ASSET_OUTPUT}/${folder} DESTINATION share/games/marvello)
endforeach()
foreach(folder ${ASSETS_READ_AS_WRITTEN})
  install(DIRECTORY ${ASSET_SOURCES}/${folder} DESTINATION share/games/marvello)
endforeach()

# The prefix and the name of the icon's rendered picture are known only now.
install(CODE "set(sources \"${ASSET_SOURCES}\")\nset(built \"${ASSET_OUTPUT}\")")
install(CODE [[
  configure_file("${sources}/marvello.desktop.in" "${built}/../marvello.desktop" @ONLY)
  file(INSTALL "${built}/../marvello.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
  file(STRINGS "${built}/art/index.txt" icon REGEX "^icons/app ")
  string(REGEX REPLACE "^[^ ]+ ([^ ]+).*" "\\1.png" icon "${icon}")
  file(INSTALL "${built}/art/${icon}" RENAME marvello.png
       DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps")
]])
