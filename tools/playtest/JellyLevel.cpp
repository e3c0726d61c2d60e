/*
 * Reads the jelly level from the stage and plays it with drags and taps. Drop and Use first make
 * sure that the board awaits a move and throw otherwise, whereas PlayBotMove returns false in that
 * case. Pieces and the boosters that lie on the board are dropped by column; other boosters are
 * armed by their button and then given a target.
 */
#include "playtest/JellyLevel.h"

#include "board/rules/state/CellText.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Json.h"
#include "play/level/JellyGameManager.h"
#include "playtest/Sight.h"
#include "playtest/bot/JellyBot.h"

namespace Tamsel::JellyLevel {

namespace {
// A manager whose board is not initialised yet counts as no level, so callers can read the board
// of the one they get.
JellyGameManager* FindManager() {
  auto* manager = FindOnStage<JellyGameManager>();
  return manager && manager->GameBoard().IsInitialized() ? manager : nullptr;
}

JellyGameManager& ManagerAwaitingMove() {
  if (!TakesInput()) throw InvalidOperationError("No board takes input now.");
  // TakesInput has just found a manager, so the pointer is not null here.
  return *FindManager();
}

Vec2 PointOf(const JellyGameBoard& board, Vec2Int cell) {
  const Vec2Int size = board.BoardSize();
  // Columns and rows count from 0: on a board 6 wide, x = 6 throws.
  if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) {
    throw ArgumentError(fmt::format("The board has no cell {} {}.", cell.x, cell.y));
  }
  return board.Cell(cell).GetNode().WorldPosition();
}

// Any hit at all counts as a cover, unlike in the classic level, where the frontmost hit must be
// the piece.
bool IsCovered(Vec2 point) { return !Stage::Current().HitTest(point).empty(); }

Json ReportCells(const BoardState& board) {
  Json rows = Json::array();
  // The first row reported is y = 0, and within it x runs upwards from 0.
  for (int y = 0; y < board.Size().y; ++y) {
    Json& row = rows.emplace_back(Json::array());
    for (int x = 0; x < board.Size().x; ++x) row.push_back(ToCellText(board[Vec2Int(x, y)]));
  }
  return rows;
}
}  // namespace

Json Report() {
  const JellyGameManager* manager = FindManager();
  if (!manager) return nullptr;
  const LevelData& level = *manager->CurrentLevelData();
  Json goals = Json::object();
  for (const auto& goal : level.LevelTarget.Targets) goals[std::string(ToString(goal.Type))] = goal.Amount;
  const JellyGamePiece* piece = manager->SpawnerManager().CurrentGamePiece();
  // The number comes from the gameplay system, not from the level data that gives the moves and
  // goals.
  return {{"number", GetSystem<JellyGameplaySystem>().LevelInfo().CurrentLevelId},
          {"movesLeft", level.SpawnerData.MovesLeft},
          {"goals", goals},
          {"piece", piece ? Json(ToCellText(piece->State())) : Json()},
          {"cells", ReportCells(manager->GameBoard().State())}};
}

bool TakesInput() {
  const JellyGameManager* manager = FindManager();
  return manager && manager->InputController().EnabledControls();
}

void Drop(Playtest& playtest, int column) {
  const JellyGameManager& manager = ManagerAwaitingMove();
  const Vec2 spawn = manager.SpawnerManager().GetNode().WorldPosition();
  // The target keeps the height of the spawn point, so the drag is purely horizontal. Row 0 serves
  // only to find the column's x.
  const Vec2 target(PointOf(manager.GameBoard(), {column, 0}).x, spawn.y);
  if (IsCovered(spawn)) throw InvalidOperationError("The piece is covered.");
  playtest.Drag(spawn, target);
}

void Use(Playtest& playtest, const std::string& id, Vec2Int cell) {
  const JellyGameManager& manager = ManagerAwaitingMove();
  // Worked out before anything is tapped, so a cell off the board throws without arming a booster.
  const Vec2 point = PointOf(manager.GameBoard(), cell);
  const auto booster = FindBooster(id);
  // Fireworks have no button to arm: they already lie on the board and are set off by a tap on
  // their cell.
  if (booster == Booster::Fireworks) {
    if (!manager.GameBoard().HoldsFireworks(cell) || IsCovered(point)) {
      throw InvalidOperationError("No fireworks can be tapped there.");
    }
    return playtest.TapAt(point);
  }
  // Without the first test, an unknown id could equal having no active booster. As it is, an
  // unknown id never counts as armed and ends in a throw.
  const auto isArmed = [&] { return booster && manager.InputController().ActiveBooster() == booster; };
  if (!isArmed()) playtest.Tap(id);
  // Drop checks again that the board takes input, now after the tap on the button. Only the cell's
  // column matters here.
  if (booster && LiesOnBoard(*booster)) return Drop(playtest, cell.x);
  if (!isArmed()) throw InvalidOperationError(fmt::format("The booster \"{}\" could not be armed.", id));
  // The shuffle acts on no single cell, so its own button is pressed and the cell is ignored.
  booster == Booster::Shuffle ? playtest.Tap("ShuffleButton") : playtest.TapAt(point);
}

bool PlayBotMove(Playtest& playtest) {
  if (!TakesInput()) return false;
  const JellyGameManager& manager = *FindManager();
  const JellyGamePiece* piece = manager.SpawnerManager().CurrentGamePiece();
  if (!piece) return false;
  const auto column =
      JellyBot(playtest.Random().Next())
          .ChooseColumn(manager.GameBoard().State(), piece->State(), manager.CurrentLevelData()->LevelTarget,
                        GetSystem<JellyGameplaySystem>().AllowOutOfBoardPlacing);
  // The bot may find no column, and then nothing is dropped and the result is false.
  if (column) Drop(playtest, *column);
  return column.has_value();
}

}  // namespace Tamsel::JellyLevel
