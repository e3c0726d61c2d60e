/*
 * Reads the classic level from the stage and plays it with drags and taps. The moves go through
 * ReachablePiece, which gives a piece only while the level takes input and nothing covers it. The
 * bot's move and the filler of a booster both end in Place, which turns a cell into the point
 * where the drag must end.
 */
#include "playtest/ClassicLevel.h"

#include <fmt/format.h>

#include "classic/level/GameManager.h"
#include "classic/screen/GameplayScreen.h"
#include "core/Constants.h"
#include "platform/base/Json.h"
#include "platform/engine/scene/Stage.h"
#include "playtest/ClassicBot.h"
#include "playtest/Sight.h"

namespace Tamsel::ClassicLevel {

using namespace Classic;

namespace {
// A manager that has no level data yet counts as no level.
GameManager* FindManager() {
  auto* manager = FindOnStage<GameManager>();
  return manager && manager->CurrentLevelData() ? manager : nullptr;
}

/// Null unless a touch would pick it up now.
const GamePiece* ReachablePiece() {
  const GameManager* manager = FindManager();
  if (!manager || !manager->TakesInput()) return nullptr;
  const GamePiece* piece = manager->Screen().SpawnerManager().AvailableGamePiece();
  const auto hits = Stage::Current().HitTest(piece->GetNode().WorldPosition());
  // The frontmost hit must belong to the piece; anything else there would receive the touch
  // instead.
  return !hits.empty() && hits.front()->IsWithin(piece->GetNode()) ? piece : nullptr;
}

/// A large item is written in its anchor cell only.
std::string CellText(const BoardCell& cell) {
  // An inactive cell gives an empty text, while an active cell without items still gives the
  // commas between its layers.
  if (!cell.IsActive()) return "";
  std::array<std::string, kCoverLayer + 1> slots;
  for (const auto& item : cell.BoardItems()) {
    if (&item->AnchorCell() == &cell) slots.at(item->Data().LayerIndex) = item->CurrentToken().ToText();
  }
  return fmt::to_string(fmt::join(slots, ","));
}

Json ReportPiece(const GamePiece* piece) {
  if (!piece) return nullptr;
  Json report{{"id", piece->Data().Id}};
  // A block's token goes into the second of four comma-separated slots, and the others stay empty.
  for (const auto& block : piece->Blocks())
    report["content"].push_back("," + block->CurrentToken().ToText() + ",,");
  return report;
}

/// A booster's tutorial leaves nothing else to touch.
bool PressTaughtBooster(Playtest& playtest) {
  const auto buttons = Sight::Buttons(Stage::Current());
  // With more than one reachable button no booster is being taught, so nothing is pressed.
  if (buttons.size() != 1 || !Constants::IsBoosterString(buttons.front().name)) return false;
  playtest.TapAt(buttons.front().point);
  return true;
}
}  // namespace

Json Report() {
  const GameManager* manager = FindManager();
  if (!manager) return nullptr;
  const GameplayScreen& screen = manager->Screen();
  Json report{{"number", manager->CurrentLevelData()->Level}, {"movesLeft", manager->MovesLeft()}};
  for (const Target& goal : manager->CurrentLevelData()->LevelTarget.Targets)
    report["goals"][std::string(ToString(goal.Type))] = goal.Amount;
  report["piece"] = ReportPiece(screen.SpawnerManager().AvailableGamePiece());
  // Indexing by y creates the rows as needed, while the order within a row is that in which the
  // board lists its cells.
  for (const auto& cell : screen.GameBoard().BoardCells())
    report["cells"][cell->Coordinates().y].push_back(CellText(*cell));
  return report;
}

void Place(Playtest& playtest, Vec2Int anchor) {
  const GamePiece* piece = ReachablePiece();
  if (!piece) throw InvalidOperationError("No piece can be picked up now.");
  const GameBoard& board = FindManager()->Screen().GameBoard();
  // The anchor is the shape's bottom left cell, but the drag works with its middle. A shape 3 wide
  // and 2 high has its middle one cell to the right and half a cell up from the anchor's centre.
  const Vec2 toMiddle =
      Vec2(piece->Data().Width() - 1, piece->Data().Height() - 1) * board.CellDimension() / 2.f;
  playtest.Drag(piece->GetNode().WorldPosition(),
                board.Cell(anchor).CenterPosition() + toMiddle - InputController::kGrabOffset);
}

void Use(Playtest& playtest, const std::string& booster, Vec2Int cell) {
  // Looks afresh at every call, so it can be asked both before and after the tap.
  const auto isArmed = [&] { return ReachablePiece() && ReachablePiece()->GetBoosterType() == booster; };
  // The button of an armed booster would put it back, so it is tapped only when not yet armed.
  if (!isArmed()) playtest.Tap(booster);
  // This booster takes no cell: its button is all there is to press.
  if (booster == Constants::SPAWN_STARS_POWERUP) return;
  if (!isArmed()) throw InvalidOperationError(fmt::format("The booster \"{}\" could not be armed.", booster));
  Place(playtest, cell);
}

bool PlayBotMove(Playtest& playtest) {
  const GamePiece* piece = ReachablePiece();
  if (!piece) return PressTaughtBooster(playtest);
  const GameManager& manager = *FindManager();
  const GameBoard& board = manager.Screen().GameBoard();
  // A tutorial lets only some cells take the piece.
  std::vector<Vec2Int> anchors;
  for (const auto& cell : board.BoardCells()) {
    if (cell->IsRaycastTarget()) anchors.push_back(cell->Coordinates());
  }
  // A new bot is made for each move, seeded from the playtest's own random sequence.
  const auto anchor = ClassicBot(manager.CurrentLevelData()->LevelTarget, playtest.Random().Next())
                          .ChooseAnchor(board.BoardCellsState(), piece->Data(), anchors);
  if (anchor) Place(playtest, *anchor);
  return anchor.has_value();
}

}  // namespace Tamsel::ClassicLevel
