/*
 * Builds the visible board from a BoardState, fits it into the node's rectangle, and converts
 * between cell coordinates, positions inside the content and world positions. The containers are
 * disposable views: RebuildContainers can replace them at any moment from the state, which is how
 * MovePlayer recovers from a failed animation. The state must be set before anything here that
 * measures the board, and the cells must exist before the containers are placed.
 */
#include "board/scene/JellyGameBoard.h"

#include "board/scene/BoardMetrics.h"

namespace Tamsel {

namespace {
/// From the outermost cells to the edge of the frame's picture, and to the edge of its visible rim.
constexpr float kFramePadding = 52;
constexpr float kRimWidth = 32;
/// From the top row up to the piece in hand.
constexpr float kSpawnerHeight = 1.35f * kCellPitch;
}  // namespace

void JellyGameBoard::Initialize(const LevelData& level, const JellyBoardOptions& options,
                                IJellyLevelFlow& flow) {
  _options = options;
  _visuals = JellyVisualsData::Load();
  _state = BoardState(level.BoardData.Board, level.LevelTarget);
  // This makes IsInitialized true, so it has to come before OnResize below, which would otherwise
  // return without scaling anything.
  _flow = flow;

  _frame->SetSprite("board/frame_" + ToLower(ToString(level.Difficulty)));
  _frame->GetNode().SetSize(Vec2(BoardSize()) * kCellPitch + 2 * kFramePadding);
  _spawner->SetPosition({0, LocalPositionOf(_state.TopCell(0)).y + kSpawnerHeight});
  OnResize();
  CreateCells();
  RebuildContainers();
}

// The needed rectangle reaches from the visible rim at the bottom to half a cell above the piece
// in hand. The smaller of the two ratios is taken, so both width and height fit.
void JellyGameBoard::OnResize() {
  if (!IsInitialized()) return;
  const Vec2 corner = Vec2(BoardSize()) * kCellPitch / 2.f + kRimWidth;
  const Rect needed{-corner, {corner.x, _spawner->Position().y + kCellPitch / 2}};
  const Vec2 fits = GetNode().Size() / needed.Size();
  const float scale = std::min(fits.x, fits.y);
  _content->SetScale(scale);
  // The rectangle reaches higher above the origin than below it when the spawner stands above the
  // rim, so its own middle is moved to the parent's origin, not the middle of the grid.
  _content->SetPosition(-needed.Center() * scale);
}

void JellyGameBoard::CreateCells() {
  _cellsHolder->DestroyChildren();
  _cells = {_state.Width(), _state.Height()};
  for (const Vec2Int at : _cells.Coordinates()) {
    auto& cell = _cellsHolder->Instantiate<JellyBoardCell>("board/Cell");
    cell.SetCoordinates(at);
    cell.GetNode().SetPosition(LocalPositionOf(at));
    _cells[at] = cell;
  }
}

void JellyGameBoard::RebuildContainers() {
  _placedBoardItemsHolder->DestroyChildren();
  for (const Vec2Int at : _cells.Coordinates()) {
    // The cell lets go even where the state is empty, so none keeps a container that was destroyed
    // above.
    Cell(at).RemoveBoardItemContainer();
    if (!_state[at]) continue;
    auto& container = CreateContainer(*_placedBoardItemsHolder, *_state[at]);
    container.GetNode().SetPosition(LocalPositionOf(at));
    // The placement is not awaited: the container already stands at its cell's position.
    Cell(at).PlaceBoardItemContainer(container).Detach();
  }
}

JellyBoardItemsContainer& JellyGameBoard::CreateContainer(Node& parent,
                                                          const BoardItemContainerState& state) {
  auto& container = parent.AddChild("Container").Add<JellyBoardItemsContainer>();
  container.Initialize(*this, state);
  return container;
}

// The order matters to listeners: the item counts first, then its arrival is shown. MovePlayer
// takes it off its open goals on the first event.
void JellyGameBoard::CountGoalAtOnce(JellyTargetTypes type) const {
  OnTargetCollected(type);
  OnTargetCollectedAnimationEnd(type);
}

// The grid is centred on the origin. With 6 columns, column 0 lies at (0 - 2.5) = -2.5 pitches and
// column 5 at +2.5. There is no range check, so a cell above a full column gets a position too.
Vec2 JellyGameBoard::LocalPositionOf(Vec2Int coordinates) const {
  return (Vec2(coordinates) - Vec2(BoardSize() - 1) / 2.f) * kCellPitch;
}

// The inverse of LocalPositionOf. With 6 columns, x = -2.5 pitches gives floor(0.5) = 0, and x =
// -3.1 gives floor(-0.1) = -1; rounding toward zero would take that point for column 0.
Vec2Int JellyGameBoard::CoordinatesAt(Vec2 worldPosition) const {
  return glm::floor(_content->ToLocal(worldPosition) / kCellPitch + Vec2(BoardSize()) / 2.f);
}

JellyBoardCell* JellyGameBoard::FindCellAt(Vec2 worldPosition) const {
  const Vec2Int at = CoordinatesAt(worldPosition);
  return _cells.Contains(at) ? &Cell(at) : nullptr;
}

int JellyGameBoard::NearestColumn(Vec2 worldPosition) const {
  return std::clamp(CoordinatesAt(worldPosition).x, 0, _state.Width() - 1);
}

bool JellyGameBoard::HoldsFireworks(Vec2Int coordinates) const {
  return _state[coordinates] && _state[coordinates]->Booster == Booster::Fireworks;
}

float JellyGameBoard::CellSize() const { return _content->WorldTransform().Scale().x * kCellPitch; }

float JellyGameBoard::WorldUnit() const { return CellSize() * kBoardUnit / kCellPitch; }

}  // namespace Tamsel
