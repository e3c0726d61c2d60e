/*
 * Builds the views for a cell's jelly, obstacle and booster under a shared node, so that moving
 * this node moves them together. Initialize creates a view for each part that the state holds, and
 * a null handle means that the part is absent. CollectBoardItem awaits the parts' own animations
 * and drops the handle of whatever is gone, so ShownState and HasRegularJellyOnly keep up with the
 * collection as it proceeds.
 */
#include "board/view/items/JellyBoardItemsContainer.h"

#include "board/scene/BoardMetrics.h"
#include "board/view/boosters/BaseBoosterBoardItemBlock.h"
#include "board/view/items/RegularJellyBoardItem.h"
#include "board/view/obstacles/AbstractSpecialJellyObstacle.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
/// Lets the last effects of a collected item play out.
constexpr float kItemLingerSeconds = 0.8f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeDepth = 0.35f * kBoardUnit;

/// Grows with the square of the distance in board units, between these limits.
float FallSeconds(float distance) {
  // A distance of 1 is raised to 3 and takes 0.09 s, 2 squares to 4 and takes 0.12 s, and 3 is
  // capped at 8 and takes 0.24 s.
  constexpr float kMinSquare = 3, kMaxSquare = 8, kSecondsPerSquare = 0.03f;
  return std::clamp(distance * distance, kMinSquare, kMaxSquare) * kSecondsPerSquare;
}

template <class Item>
void Complete(Handle<Item>& item) {
  // The node outlives its handle: the container counts the item as gone at once, while its effects
  // still have a node to play on.
  item->GetNode().DestroyAfter(kItemLingerSeconds);
  item = nullptr;
}
}  // namespace

void JellyBoardItemsContainer::Initialize(JellyGameBoard& board, const BoardItemContainerState& state) {
  if (state.Regular) {
    _jelly = GetNode().AddChild("Jelly").Add<RegularJellyBoardItem>();
    _jelly->Initialize(board, *state.Regular);
  }
  if (state.Special) _obstacle = AbstractSpecialJellyObstacle::Create(board, GetNode(), *state.Special);
  if (_jelly && state.Special && state.Special->Type == JellyBoardItemTypes::Cage) _jelly->SetCaged(true);
  if (state.Booster) _booster = BaseBoosterBoardItemBlock::Create(board, GetNode(), *state.Booster);
}

BoardItemContainerState JellyBoardItemsContainer::ShownState() const {
  BoardItemContainerState state;
  if (_jelly) state.Regular = _jelly->ShownData();
  if (_obstacle) state.Special = _obstacle->ShownData();
  if (_booster) state.Booster = _booster->Kind();
  return state;
}

bool JellyBoardItemsContainer::HasRegularJellyOnly() const { return _jelly && !_obstacle; }

Task<> JellyBoardItemsContainer::OnBoardItemContainerPlaced(Vec2 position) {
  const float distance = glm::distance(GetNode().Position(), position) / kBoardUnit;
  // Without a move there is no wobble either.
  if (distance == 0) co_return;
  if (HasRegularJellyOnly()) _jelly->PlayFallFaceAnim();
  co_await Tweens::Move(GetNode(), position, FallSeconds(distance)).SetEase(Ease::InSine);
  BounceBoardItems(0);
}

void JellyBoardItemsContainer::BounceBoardItems(float cellsAbove) {
  if (HasRegularJellyOnly()) _jelly->Bounce(cellsAbove);
}

void JellyBoardItemsContainer::PlayCannotPlaceBoardItemAnimation() {
  Feedback::Play(AudioName::TestSound);
  _shake.Kill();
  // The squared sine dips once, to the full depth at half of pi, and is back at zero at the end.
  // Positions are absolute, so the container must rest at its parent's origin.
  _shake = Tweens::Value(*this, 0, kPi, kShakeSeconds,
                         [this](float angle) {
                           GetNode().SetPosition({0, -kShakeDepth * std::sin(angle) * std::sin(angle)});
                         })
               .SetEase(Ease::InOutSine)
               .OnKill([this] { GetNode().SetPosition(Vec2(0)); });
}

Task<> JellyBoardItemsContainer::CollectBoardItem(ContainerCollection collection) {
  if (collection.DelayMs > 0) co_await DelayMs(collection.DelayMs);
  // Each part named in the collection must have its view here, as the handles are used unchecked.
  if (collection.Obstacle) {
    co_await _obstacle->Collect(*collection.Obstacle);
    if (collection.Obstacle->Removed) {
      Complete(_obstacle);
      if (_jelly) _jelly->SetCaged(false);
    }
  }
  if (collection.Jelly) {
    co_await _jelly->Collect(*collection.Jelly);
    if (_jelly->IsCollected()) Complete(_jelly);
  }
  if (collection.Booster) {
    GetNode().BringToFront();
    co_await _booster->CollectAnimation(*collection.Booster);
    Complete(_booster);
  }
}

}  // namespace Tamsel
