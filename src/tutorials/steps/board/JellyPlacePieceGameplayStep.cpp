#include "tutorials/steps/board/JellyPlacePieceGameplayStep.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

namespace {
void LightColumn(JellyGameBoard& board, int column, bool lit) {
  const int landingRow = board.State().SurfaceCell(column).y;
  for (int row = 0; row < board.BoardSize().y; ++row) {
    board.Cell({column, row}).ToggleCellHighlight(lit, row == landingRow);
  }
}
}  // namespace

void JellyPlacePieceGameplayStep::Configure(const Attributes& attributes) {
  _targetColumnIndex = attributes.Integer("column");
}

Task<> JellyPlacePieceGameplayStep::ShowInLevel(bool animate) {
  LockBoosterButtons();
  PutAtHeight(*_callout, ScreenPart("BoosterBar/Boosters").Center().y);
  SetEnabledCellsByList(CellsWhere([this](Vec2Int cell) { return cell.x == _targetColumnIndex; }));
  UndoLater(GameBoard(), [this](JellyGameBoard& board) { LightColumn(board, _targetColumnIndex, false); });

  ListenWhileShown(GameManager().OnGamePiecePlacedAction, [this] { OnGamePiecePlaced(); });
  ListenWhileShown(GameManager().OnGamePieceStartDrag, [this] { _pointer->HideHandDragAnimation(); });
  ListenWhileShown(GameManager().OnGamePieceEndDrag, [this] { ShowHint(); });
  ShowHint();
  // The piece would hide the column's pointer when it starts above that column, so the board points at
  // where it lands instead.
  const Vec2 landing = PositionOf(GameBoard().State().SurfaceCell(_targetColumnIndex));
  const float offset = landing.x - GameManager().SpawnerManager().GetNode().WorldPosition().x;
  if (std::abs(offset) < GameBoard().CellSize()) {
    PointAtBoard(landing);
  } else {
    Helper().ActivateColumnPointerAtIndex(_targetColumnIndex);
    UndoLater(Helper(), [](GameplayTutorialUIHelper& helper) { helper.DeactivateColumnPointer(); });
  }
  return Appear(animate);
}

void JellyPlacePieceGameplayStep::ShowHint() {
  // The hand holds the piece by its lower edge, to leave its colours in view.
  const Vec2 piece = GameManager().SpawnerManager().GetNode().WorldPosition();
  const Vec2 grip = piece - Vec2(0, GameBoard().CellSize() / 2);
  _pointer->SetDragPath(grip, PositionOf({_targetColumnIndex, 0}).x - piece.x);
  _pointer->PlayHandDragAnimation();
  LightColumn(GameBoard(), _targetColumnIndex, true);
}

void JellyPlacePieceGameplayStep::OnGamePiecePlaced() {
  Release();
  // The speech keeps the boosters' place while the board settles, so that they do not show through it as it
  // fades.
  LockBoosterButtons();
  _pointer->HideHandDragAnimation();
  CompleteOn(GameManager().OnBoardStateUpdateCompleted);
}

}  // namespace Tamsel
