/*
 * Binds the classic mode's component types to the names by which a registry knows them. One public
 * function runs a helper for each group, and all helpers write to the same registry that the
 * caller passes in. A name is a plain string that the compiler does not check against its type, so
 * both have to be kept in step by hand.
 */
#include "classic/ClassicComponents.h"

#include "classic/board/BoardCellBoarder.h"
#include "classic/board/GameBoard.h"
#include "classic/items/BlockBoardItem.h"
#include "classic/items/BlockFillerBooster.h"
#include "classic/items/BoxBoardItem.h"
#include "classic/items/CrayonBoardItem.h"
#include "classic/items/CurtainBoardItem.h"
#include "classic/items/DrillBoardItem.h"
#include "classic/items/DuckBoardItem.h"
#include "classic/items/GrassBoardItem.h"
#include "classic/items/GrassVaseBoardItem.h"
#include "classic/items/JarBoardItem.h"
#include "classic/items/MailBoardItem.h"
#include "classic/items/OysterBoardItem.h"
#include "classic/items/StarBoardItem.h"
#include "classic/level/GameManager.h"
#include "classic/popups/BuyBoosterPopup.h"
#include "classic/popups/NoLivesPopup.h"
#include "classic/popups/OutOfMovesPopup.h"
#include "classic/popups/WinLosePopup.h"
#include "classic/screen/GameplayScreen.h"
#include "classic/tutorials/ClickBoostergameplayStep.h"
#include "classic/tutorials/PlacePieceGameplayStep.h"

namespace Tamsel::Classic {

namespace {

// None of these types has an include of its own above; their declarations arrive through the other
// headers.
void RegisterEffects(ComponentRegistry& registry) {
  registry.Add<BoardAnimations>("BoardAnimations");
  registry.Add<BreakingAnimation>("BreakingAnimation");
  registry.Add<Flight>("Flight");
  registry.Add<StarAnimations>("StarAnimations");
}

// GameBoard instantiates the cell and the border piece from templates and asks for them by these
// types. BoardItemsCollector has no entry, because it is a member of its owner and not a
// component.
void RegisterBoard(ComponentRegistry& registry) {
  registry.Add<BoardCell>("BoardCell");
  registry.Add<BoardCellBoarder>("BoardCellBoarder");
  registry.Add<GameBoard>("GameBoard");
}

// Concrete items only: CoverBoardItem, which the collector casts to, has no entry. The type behind
// a name matters, as landing stars cast the new item to BlockBoardItem to find its animation.
void RegisterItems(ComponentRegistry& registry) {
  registry.Add<BlockBoardItem>("BlockBoardItem");
  registry.Add<BlockFillerBooster>("BlockFillerBooster");
  registry.Add<BoxBoardItem>("BoxBoardItem");
  registry.Add<CrayonBoardItem>("CrayonBoardItem");
  registry.Add<CurtainBoardItem>("CurtainBoardItem");
  registry.Add<DrillBoardItem>("DrillBoardItem");
  registry.Add<DuckBoardItem>("DuckBoardItem");
  registry.Add<GrassBoardItem>("GrassBoardItem");
  registry.Add<GrassVaseBoardItem>("GrassVaseBoardItem");
  registry.Add<JarBoardItem>("JarBoardItem");
  registry.Add<MailBoardItem>("MailBoardItem");
  registry.Add<OysterBoardItem>("OysterBoardItem");
  registry.Add<StarBoardItem>("StarBoardItem");
}

void RegisterLevel(ComponentRegistry& registry) {
  registry.Add<BoardManager>("BoardManager");
  registry.Add<GameManager>("GameManager");
  registry.Add<GamePiece>("GamePiece");
  registry.Add<GameplayScreen>("GameplayScreen");
  registry.Add<InputController>("InputController");
  registry.Add<LevelTargets>("LevelTargets");
  registry.Add<LevelWonBonus>("LevelWonBonus");
  registry.Add<Spawner>("Spawner");
  registry.Add<SpawnerManager>("SpawnerManager");
}

// The lower-case g in the first name matches the spelling of its class, so a rename has to change
// both.
void RegisterTutorialSteps(ComponentRegistry& registry) {
  registry.Add<ClickBoostergameplayStep>("ClickBoostergameplayStep");
  registry.Add<PlacePieceGameplayStep>("PlacePieceGameplayStep");
}

void RegisterPopups(ComponentRegistry& registry) {
  registry.Add<BuyBoosterPopup>("BuyBoosterPopup");
  registry.Add<NoLivesPopup>("NoLivesPopup");
  registry.Add<OutOfMovesPopup>("OutOfMovesPopup");
  registry.Add<WinLosePopup>("WinLosePopup");
}

}  // namespace

// The helpers are local to this file, so a new group takes effect only once it is called here.
void RegisterClassicComponents(ComponentRegistry& registry) {
  RegisterEffects(registry);
  RegisterBoard(registry);
  RegisterItems(registry);
  RegisterLevel(registry);
  RegisterTutorialSteps(registry);
  RegisterPopups(registry);
}

}  // namespace Tamsel::Classic
