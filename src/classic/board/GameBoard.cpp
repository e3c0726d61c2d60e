/*
 * Builds the classic board from a grid of cell texts and answers questions about what lies where.
 * A full set-up removes the old cells, creates new ones, frames them according to their states and
 * then fills them; a reset only swaps the items and goals. Items are children of one holder node
 * while the cells keep handles to them, so clearing has to deal with both. Planning code works on
 * a snapshot of the cell states, to which it can add simulated blocks.
 */
#include "classic/board/GameBoard.h"

#include <algorithm>

#include "classic/board/BoardCellBoarder.h"
#include "classic/rules/GameBoardUtility.h"
#include "classic/rules/LevelValidation.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

namespace {
constexpr float kFrameRoom = 80;
constexpr float kMaxCellSide = 200;
constexpr float kOffScreenX = -1350;
constexpr float kSlideDelaySeconds = 0.2f;
constexpr float kSlideSeconds = 0.4f;
}  // namespace

void GameBoard::Initialize(const Grid<std::string>& cellTexts, LevelDifficulty difficulty,
                           std::shared_ptr<const LevelTarget> goals) {
  ClearBoard();
  _starTargetWeights = StarTargetWeights::Load();
  CreateCells(cellTexts, difficulty);
  // Needs the finished cells, because the frame follows their states and rectangles.
  CreateBorders(difficulty);
  ResetBoard(cellTexts, std::move(goals));
}

// Keeps cells and borders, so the texts must have the grid size the board was built with. A text
// for a cell that was built as a hole is ignored.
void GameBoard::ResetBoard(const Grid<std::string>& cellTexts, std::shared_ptr<const LevelTarget> goals) {
  ClearPlacedBoardItems();
  _goals = std::move(goals);
  HandlePlacingBoardItems(cellTexts);
  _isInitialized = true;
  OnGameBoardInitialized();
}

void GameBoard::ClearBoard() {
  ClearPlacedBoardItems();
  _cellsHolder->DestroyChildren();
  _borders->DestroyChildren();
  _boardCells = {};
  _isInitialized = false;
}

void GameBoard::ClearPlacedBoardItems() {
  // Comes first, so that listeners such as the collector can stop their flights while the items
  // still exist.
  OnClearing();
  for (const BoardItem* item : _placedBoardItemsHolder->FindAllInChildren<BoardItem>()) item->CancelTasks();
  _placedBoardItemsHolder->DestroyChildren();
  // The cells only forget their handles here; the holder has already destroyed the items.
  for (const auto& cell : _boardCells) cell->ResetCellData();
}

float GameBoard::CellDimension() const {
  const Vec2 side = (GetNode().Size() - kFrameRoom) / static_cast<float>(kMaxBoardSide);
  // Once cells exist, their real size counts, so lookups agree with what was built. Before that
  // the smaller side wins, capped at 200: 240 by 210 gives 200, and 120 by 150 gives 120.
  return _boardCells.Contains({0, 0}) ? Cell({0, 0}).GetNode().Size().x
                                      : std::min({side.x, side.y, kMaxCellSide});
}

void GameBoard::CreateCells(const Grid<std::string>& cellTexts, LevelDifficulty difficulty) {
  const float side = CellDimension();
  const Vec2 middle = Vec2(cellTexts.Size() - 1) / 2.f;
  _boardCells = {cellTexts.Width(), cellTexts.Height()};
  for (const Vec2Int at : cellTexts.Coordinates()) {
    auto& cell = _cellsHolder->Instantiate<BoardCell>("classic/BoardCell");
    cell.GetNode().SetSize(Vec2(side));
    // Centres the grid on the holder. Four columns have their middle at 1.5, so with a side of 100
    // the first cell lies at -150 and the last at 150.
    cell.GetNode().SetPosition((Vec2(at) - middle) * side);
    cell.Initialize(at, !cellTexts[at].empty(), difficulty, *_placedBoardItemsHolder, _items);
    _boardCells[at] = cell;
  }
}

void GameBoard::CreateBorders(LevelDifficulty difficulty) {
  const CellStateGrid states = BoardCellsState();
  for (const auto& cell : _boardCells) {
    const Rect rect = Rect::Around(cell->GetNode().Position(), cell->GetNode().Size());
    for (const BorderPiece piece : GetBorderPieces(states, cell->Coordinates()))
      _borders->Instantiate<BoardCellBoarder>("classic/BoardCellBoarder").Set(piece, rect, difficulty);
  }
}

void GameBoard::HandlePlacingBoardItems(const Grid<std::string>& cellTexts) {
  for (const auto& cell : _boardCells) {
    if (!cell->IsActive()) continue;
    for (const ItemToken& token : ItemToken::ParseCell(cellTexts[cell->Coordinates()])) {
      BoardItem* item = cell->PlaceBoardItem(token);
      if (!item) continue;
      // An item larger than one cell is placed in its anchor cell and merely shared with the
      // others.
      for (const Vec2Int offset : item->RelativeSpannedCells())
        Cell(cell->Coordinates() + offset).SetSharedBoardItem(*item);
    }
  }
}

Task<> GameBoard::EnterScreen(bool animate) { return Slide(kOffScreenX, 0, animate); }

Task<> GameBoard::LeaveScreen(bool animate) { return Slide(0, kOffScreenX, animate); }

Task<> GameBoard::Slide(float fromX, float toX, bool animate) {
  // A slide still running would go on moving the board against the new one.
  Tweens::Kill(*_slider);
  _slider->SetPosition({fromX, 0});
  // A wide window would show the board parked beside the canvas.
  _slider->SetAlpha(fromX == 0 ? 1 : 0);
  // Entering, the board stays invisible through the delay and appears as the motion starts.
  // Leaving, it is visible from the outset and is hidden on arrival.
  const Tween slide = Tweens::MoveX(*_slider, toX, kSlideSeconds)
                          .SetDelay(kSlideDelaySeconds)
                          .OnStart([this] { _slider->SetAlpha(1); })
                          .OnComplete([this, toX] { _slider->SetAlpha(toX == 0 ? 1 : 0); });
  // Without animation the same tween is completed at once, so both ways end in the same place.
  if (!animate) slide.Complete();
  return slide;
}

CellStateGrid GameBoard::BoardCellsState() const {
  return _boardCells.Map([](const Handle<BoardCell>& cell) { return cell->State(); });
}

// Goes column by column and lists an item that spans several cells once, at the first cell that
// holds it.
std::vector<Handle<BoardItem>> GameBoard::PlacedBoardItems() const {
  std::vector<Handle<BoardItem>> items;
  for (int x = 0; x < BoardSize().x; ++x) {
    for (int y = 0; y < BoardSize().y; ++y) {
      for (const auto& item : Cell({x, y}).BoardItems()) {
        if (std::ranges::find(items, item) == items.end()) items.push_back(item);
      }
    }
  }
  return items;
}

std::vector<Handle<BoardItem>> GameBoard::GetRemainingRegularBlocksOnBoard() const {
  std::vector<Handle<BoardItem>> blocks;
  for (const auto& cell : _boardCells) {
    if (cell->IsActive() && cell->State()->HasRegularLayer())
      blocks.emplace_back(cell->GetMatchableBoardItem());
  }
  return blocks;
}

BoardCell* GameBoard::GetUnderlyingBoardCell(Vec2 worldPosition) const {
  // Reverses the layout of CreateCells: four columns of side 100 turn a local x of -150 into -1.5
  // + 2 = 0.5, thus column 0. Rounding down matters left of the board, where -0.1 must become -1
  // and not 0.
  const Vec2Int at =
      glm::floor(_cellsHolder->ToLocal(worldPosition) / CellDimension() + Vec2(BoardSize()) / 2.f);
  return _boardCells.Contains(at) && Cell(at).IsRaycastTarget() ? &Cell(at) : nullptr;
}

GameBoard::Cells GameBoard::GetUnderlyingBoardCells(const GamePieceShapeData& shape,
                                                    Vec2 anchorWorldPosition) const {
  const BoardCell* anchor = GetUnderlyingBoardCell(anchorWorldPosition);
  // All or nothing: without a cell under the anchor, or without a footprint for the shape, the
  // result is empty.
  const auto footprint =
      anchor ? GetFootprint(BoardCellsState(), shape, anchor->Coordinates()) : std::nullopt;
  Cells cells;
  if (footprint) {
    for (const Vec2Int at : *footprint) cells.push_back(_boardCells[at]);
  }
  return cells;
}

bool GameBoard::IsGamePiecePlaceable(const GamePieceShapeData& shape) const {
  return FitsAnywhere(BoardCellsState(), shape);
}

GameBoard::Cells GameBoard::GetAllCellsInfrontOfACoordinate(Vec2Int start, Vec2Int direction) const {
  // A zero step would never leave the board, and the loop below would not end.
  if (direction == Vec2Int(0)) throw ArgumentError("The direction must not be zero.");
  Cells cells;
  // The start is included, and so are holes, since only the bounds are checked. On a board 8 wide,
  // (5, 2) with direction (1, 0) gives x of 5, 6 and 7; a start outside gives nothing.
  for (Vec2Int at = start; _boardCells.Contains(at); at += direction) cells.push_back(_boardCells[at]);
  return cells;
}

// Works on the states it is given, not on the live board, so the caller can mark cells as filled
// first. The goals must have been set by ResetBoard.
std::vector<Vec2Int> GameBoard::GetPositionsForStarBlocks(CellStateGrid states, int count) const {
  return GameBoardUtility(_starTargetWeights, *_goals, std::move(states)).GetPositionsForStarBlocks(count);
}

std::vector<Vec2Int> GameBoard::GetPositionsForRandomBlockPlacement(int count) const {
  return GameBoardUtility::GetPositionsForRandomBlockPlacement(BoardCellsState(), count, RulesRandom());
}

}  // namespace Tamsel::Classic
