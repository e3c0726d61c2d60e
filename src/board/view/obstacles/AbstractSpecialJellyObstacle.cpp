/*
 * Creates an obstacle's view from the template named after its type and runs the steps that its
 * hits share: store the new count, refresh the badge, let the subclass animate, then report the
 * goal to the board. Subclasses use the helpers here to jolt, to shed fastenings and to burst. The
 * count in `_data` drives both the badge and the fastenings, so it has to change before either is
 * updated.
 */
#include "board/view/obstacles/AbstractSpecialJellyObstacle.h"

#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr Vec2 kJolt(0.16f, -0.14f);
constexpr float kJoltSeconds = 0.35f;
constexpr float kSweptSeconds = 0.2f;
constexpr int kBreakMs = 300;
/// About one digit of the badge's count.
constexpr float kSecondDigitWidth = 16;
}  // namespace

AbstractSpecialJellyObstacle& AbstractSpecialJellyObstacle::Create(JellyGameBoard& board, Node& parent,
                                                                   const SpecialJellyBoardItemData& data) {
  auto& obstacle =
      parent.Instantiate<AbstractSpecialJellyObstacle>("board/obstacles/" + std::string(ToString(data.Type)));
  obstacle._board = board;
  // Must be set before Initialize, where subclasses may already read HitsLeft().
  obstacle._data = data;
  obstacle.ShowHitsLeft();
  obstacle.Initialize();
  return obstacle;
}

Task<> AbstractSpecialJellyObstacle::Collect(ObstacleHit hit) {
  // A sweep leaves the count alone and is not awaited: the shrinking runs on while the caller
  // proceeds.
  if (hit.Swept) {
    Sweep(hit);
    _board->CountGoalAtOnce(_data.Goal);
    co_return;
  }
  _data.HitsLeft = hit.HitsLeft;
  ShowHitsLeft();
  co_await Hit(hit);
  if (hit.CountsGoal) _board->OnTargetCollected(_data.Goal);
  if (hit.Removed) _board->OnTargetCollectedAnimationEnd(_data.Goal);
}

void AbstractSpecialJellyObstacle::Sweep(const ObstacleHit&) {
  Tweens::Scale(GetNode(), 0, kSweptSeconds).SetEase(Ease::InCubic);
}

void AbstractSpecialJellyObstacle::ShowHitsLeft() {
  if (!_badge) return;
  const std::string count = std::to_string(HitsLeft());
  _badge->SetActive(HitsLeft() > 1);
  _badgeCount->SetPlainText(count);
  // A second digit stretches the round badge to the left, so that both keep the size of one.
  const float height = _badge->Size().y;
  _badge->SetSize({count.size() > 1 ? height + kSecondDigitWidth : height, height});
}

void AbstractSpecialJellyObstacle::Jolt() {
  // Finishing the previous punch first keeps a quick second hit from starting at a half-punched
  // scale.
  _jolt.Complete();
  _jolt = Tweens::PunchScale(GetNode(), kJolt, kJoltSeconds);
}

std::vector<Node*> AbstractSpecialJellyObstacle::SpareFastenings() const {
  std::vector<Node*> spare = GetNode().At("Fastenings").Children();
  // The first HitsLeft() - 1 children still hold. With 3 hits left and 4 children, 2 are kept and
  // the last 2 are spare; with 0 left, the clamp makes all of them spare.
  spare.erase(spare.begin(), spare.begin() + std::clamp<ptrdiff_t>(HitsLeft() - 1, 0, std::ssize(spare)));
  // Fastenings that ShowFastenings hid at the start would otherwise fly off at the first hit.
  std::erase_if(spare, [](const Node* fastening) { return !fastening->IsActive(); });
  return spare;
}

void AbstractSpecialJellyObstacle::ShowFastenings() {
  for (Node* fastening : SpareFastenings()) fastening->SetActive(false);
}

bool AbstractSpecialJellyObstacle::ShedFastenings() {
  const auto spare = SpareFastenings();
  for (Node* fastening : spare) BoardEffects::ThrowOff(*_board, *fastening);
  return !spare.empty();
}

Task<> AbstractSpecialJellyObstacle::BoxBreakingAnimation(std::string effect, AudioName sound) {
  _model->SetActive(false);
  BoardEffects::Spawn(*_board, effect, GetNode());
  Feedback::Play(sound, VibrationName::ButtonPress);
  return DelayMs(kBreakMs);
}

}  // namespace Tamsel
