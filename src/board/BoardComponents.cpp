/*
 * Ties the names that templates use to the C++ classes of the jelly board, its pieces, boosters
 * and obstacles. It has to run on a registry before templates that name these components are built
 * from it.
 */
#include "board/BoardComponents.h"

#include "board/scene/JellyBoardManager.h"
#include "board/view/boosters/BoosterBomb.h"
#include "board/view/boosters/BoosterColorPicker.h"
#include "board/view/boosters/BoosterFirework.h"
#include "board/view/jelly/JellyBlock.h"
#include "board/view/jelly/TexturedJellyBlock.h"
#include "board/view/obstacles/ObstacleButton.h"
#include "board/view/obstacles/ObstacleCage.h"
#include "board/view/obstacles/ObstacleMultiLayer.h"
#include "board/view/obstacles/ObstaclePolaroid.h"

namespace Tamsel {

void RegisterBoardComponents(ComponentRegistry& registry) {
  // The string is the key, and the compiler does not compare it with the class. Renaming a class
  // therefore leaves templates working, while changing a string cuts off those that still use the
  // old one.
  registry.Add<JellyGameBoard>("JellyGameBoard");
  registry.Add<JellyBoardCell>("JellyBoardCell");
  registry.Add<JellySpawnerManager>("JellySpawnerManager");
  registry.Add<JellyGamePiece>("JellyGamePiece");
  registry.Add<JellyBoardManager>("JellyBoardManager");
  registry.Add<BoosterBomb>("BoosterBomb");
  registry.Add<BoosterColorPicker>("BoosterColorPicker");
  registry.Add<BoosterFirework>("BoosterFirework");
  registry.Add<JellyBlock>("JellyBlock");
  registry.Add<TexturedJellyBlock>("TexturedJellyBlock");
  registry.Add<ObstacleButton>("ObstacleButton");
  registry.Add<ObstacleCage>("ObstacleCage");
  registry.Add<ObstacleMultiLayer>("ObstacleMultiLayer");
  registry.Add<ObstaclePolaroid>("ObstaclePolaroid");
}

}  // namespace Tamsel
