/*
 * Plays a MoveReport on the views, one step after another, while the board's state already holds
 * the result. Load sets the report, and each public Play method then runs up to its own bound,
 * with _nextStep remembering where to go on. If a step fails, the containers are rebuilt from the
 * state and the goals still open in _unannounced are raised at once, so the level's counts stay
 * complete.
 */
#include "board/scene/MovePlayer.h"

#include "board/scene/JellyGameBoard.h"
#include "platform/base/Log.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr int kPauseAfterLandingMs = 150;
constexpr float kGatherSeconds = 0.5f;
constexpr float kDiscardSeconds = 0.2f;
/// Lets the last effects of an emptied container play out.
constexpr float kContainerLingerSeconds = 1;
}  // namespace

MovePlayer::MovePlayer(const Object& owner, JellyGameBoard& board) : PartOf(owner), _board(board) {
  // This also hears the events that JumpToEnd raises, so the open goals run down there as well.
  _announcements = board.OnTargetCollected.Subscribe([this](JellyTargetTypes type) { --_unannounced[type]; });
}

void MovePlayer::Load(MoveReport report, JellyBoardItemsContainer* piece) {
  _report = std::move(report);
  _nextStep = 0;
  _piece = piece;
  _unannounced = _report.Collected;
}

// Plays the unbroken run of collections at the front. For the steps collect, collect, fall, with
// settling from 3 on, it plays two and leaves the fall; if the next step is no collection it plays
// nothing.
Task<> MovePlayer::PlayBoosterArea() {
  size_t end = _nextStep;
  while (end < _report.SettlingStart && std::holds_alternative<CollectStep>(_report.Steps[end])) ++end;
  return PlayUpTo(end);
}

Task<> MovePlayer::PlayUntilSettling() { return PlayUpTo(_report.SettlingStart); }

Task<> MovePlayer::PlayToEnd() { return PlayUpTo(_report.Steps.size()); }

Task<> MovePlayer::PlayUpTo(size_t end) {
  while (_nextStep < end) {
    // The step counts as taken before it plays. Each Play overload receives its own copy, which
    // stays valid across its waits.
    const Task<> playing =
        std::visit([this](const auto& step) { return Play(step); }, _report.Steps[_nextStep++]);
    if (const auto error = co_await ErrorOf(playing)) {
      EngineLog().Error("[MovePlayer]: could not show the move: {0}", Describe(error));
      JumpToEnd();
    }
  }
}

void MovePlayer::JumpToEnd() {
  // With no step left, the loop in PlayUpTo ends, and later calls for this move return without
  // playing.
  _nextStep = _report.Steps.size();
  _board->RebuildContainers();
  // Works on a copy, because CountGoalAtOnce lowers _unannounced through the subscription. With 2
  // open, the loop still runs twice while the original falls to 0.
  GoalCounts(_unannounced).ForEach([this](JellyTargetTypes type, int count) {
    for (int i = 0; i < count; ++i) _board->CountGoalAtOnce(type);
  });
}

void MovePlayer::DiscardOverflow() {
  if (!_piece) return;
  Node& node = _piece->GetNode();
  Tweens::Scale(node, 0, kDiscardSeconds).SetEase(Ease::InBack).OnComplete([&node] { node.Destroy(); });
  _piece = nullptr;
}

// A piece that fits is handed to its cell. One on a full column, such as y = 8 on a board 8 high,
// only rests at that position and stays in _piece, where Collect and DiscardOverflow can find it.
Task<> MovePlayer::Play(PlaceStep step) {
  const Handle<JellyBoardItemsContainer> piece = _piece;
  piece->GetNode().SetParent(_board->PlacedBoardItemsHolder());
  if (_board->State().Contains(step.Cell)) {
    _piece = nullptr;
    co_await Land(piece, step.Cell);
  } else {
    piece->GetNode().SetPosition(_board->LocalPositionOf(step.Cell));
    co_await BounceBelowContainers(step.Cell);
  }
}

Task<> MovePlayer::Play(CollectStep step) {
  std::vector<Task<>> collections;
  collections.reserve(step.Collections.size());
  for (auto& collection : step.Collections) collections.push_back(Collect(std::move(collection)));
  co_await WhenAll(std::move(collections));
}

Task<> MovePlayer::Play(FallStep step) {
  std::vector<Task<>> falls;
  falls.reserve(step.Moves.size());
  // TakeContainer empties the old cell before Land is called for the new one.
  for (const auto& [from, to] : step.Moves) falls.push_back(Land(TakeContainer(from), to));
  co_await WhenAll(std::move(falls));
}

// All containers leave their cells before any is placed. In a swap of A and B, placing A's at once
// would displace B's before it had been taken.
Task<> MovePlayer::Play(ShuffleStep step) {
  std::vector<Handle<JellyBoardItemsContainer>> containers;
  std::vector<Task<>> gathering, landing;
  for (const auto& move : step.Moves) {
    containers.emplace_back(TakeContainer(move.From));
    gathering.push_back(
        Tweens::Move(containers.back()->GetNode(), Vec2(0), kGatherSeconds).SetEase(Ease::Linear));
  }
  // Local 0 is the middle of the board. Nothing is placed until the last container has got there.
  co_await WhenAll(std::move(gathering));
  for (size_t i = 0; i < containers.size(); ++i) {
    landing.push_back(_board->Cell(step.Moves[i].To).PlaceBoardItemContainer(*containers[i]));
  }
  co_await WhenAll(std::move(landing));
}

Task<> MovePlayer::Collect(ContainerCollection collection) {
  // A cell off the board stands for the piece that rests on a full column.
  const bool isPiece = !_board->State().Contains(collection.Cell);
  const Handle<JellyBoardItemsContainer> container =
      isPiece ? _piece.Get() : _board->Cell(collection.Cell).BoardItemsContainer();
  co_await container->CollectBoardItem(collection);
  if (!collection.Emptied) co_return;

  // The node lingers for its effects, but the cell is freed right away, so that a following fall
  // can fill it.
  container->GetNode().DestroyAfter(kContainerLingerSeconds);
  if (isPiece) {
    _piece = nullptr;
  } else {
    _board->Cell(collection.Cell).RemoveBoardItemContainer();
  }
}

Task<> MovePlayer::Land(Handle<JellyBoardItemsContainer> container, Vec2Int cell) {
  co_await _board->Cell(cell).PlaceBoardItemContainer(*container);
  co_await BounceBelowContainers(cell);
}

/// The wobble runs down the column through the free jelly under `cell`.
Task<> MovePlayer::BounceBelowContainers(Vec2Int cell) {
  // Depth 0 is the cell directly below. From y = 3, depths 0 to 2 give y = 2 to 0, and depth 3 is
  // past the floor and gives null.
  const auto below = [&](int depth) {
    return depth < cell.y ? _board->Cell({cell.x, cell.y - 1 - depth}).BoardItemsContainer() : nullptr;
  };
  if (!below(0)) co_return;
  // The wobble stops at the first gap or at a container that holds more than regular jelly. The
  // pause after it comes even if nothing wobbled.
  for (int depth = 0; below(depth) && below(depth)->HasRegularJellyOnly(); ++depth) {
    below(depth)->BounceBoardItems(static_cast<float>(depth));
  }
  co_await DelayMs(kPauseAfterLandingMs);
}

// The cell must hold a container. It is read before the cell lets go of it, and its node lives on.
JellyBoardItemsContainer& MovePlayer::TakeContainer(Vec2Int cell) {
  const Handle<JellyBoardItemsContainer> container = _board->Cell(cell).BoardItemsContainer();
  _board->Cell(cell).RemoveBoardItemContainer();
  return *container;
}

}  // namespace Tamsel
