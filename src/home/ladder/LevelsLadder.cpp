#include "home/ladder/LevelsLadder.h"

#include "core/feedback/Feedback.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"
#include "play/catalogue/LevelsSystem.h"

namespace Tamsel {

namespace {
constexpr int kLevelsBelow = 5, kLevelsAbove = 10;
/// The height in the view at which the player's level rests: low, to show more of what is to come.
constexpr float kFocus = 0.3374f;
/// How far inside the view a level's tile comes into full sight.
constexpr float kEdgeFade = 40;
/// Half the height of a level's drawn tile: its picture leaves room around it for the shadow.
constexpr float kHalfTile = 72;
constexpr float kScrollSeconds = 0.35f;
constexpr int kFlareMs = 1000;
}  // namespace

void LevelsLadder::Initialize() {
  Listen(_scrollRect->OnScrolled, [this] { FadeStagesAtEdges(); });
  BeforeShow(false);
}

void LevelsLadder::BeforeShow(bool hasWon) {
  const auto& levels = GetSystem<LevelsSystem>();
  if (levels.CompletedAllLevels()) GetNode().SetActive(false);
  const Progress progress{levels.MaxLevelReached(), levels.LevelCount()};
  if (!GetNode().IsActive() || (progress == _shown && !hasWon && !_climbIsDue)) return;

  _shown = progress;
  _climbIsDue = hasWon;
  Rebuild(hasWon);
  _scrollRect->SetNormalizedPosition(PositionOf(hasWon ? progress.reached - 1 : progress.reached));
  FadeStagesAtEdges();
}

Task<> LevelsLadder::OnShown(bool hasWon) {
  const auto won = FindStage(_shown.reached - 1), next = FindStage(_shown.reached);
  if (!hasWon || !GetNode().IsActive() || !won || !next) co_return;

  co_await ShowLevelStartHitAnimation(won);
  co_await WhenAll({won->AnimateLadderProgress(), ScrollTo(next->LevelNumber())});
  next->EnableActiveLevelSprite();
  _climbIsDue = false;
}

Task<> LevelsLadder::ShowLevelStartHitAnimation(Handle<LevelsLadderStage> target) {
  Feedback::Play(AudioName::MainMenuStarAnimation, VibrationName::ButtonPress);
  _startHitEffect->Launch(target->GetNode().WorldPosition());
  co_await DelayMs(kFlareMs);
  _startHitEffect->Burst();
  target->SetCompletedLevelSprite();
  co_await target->StarHitBounce();
}

void LevelsLadder::Rebuild(bool hasWon) {
  const auto& levels = GetSystem<LevelsSystem>();
  const int first = std::max(_shown.reached - kLevelsBelow, 1);
  const int last = std::min(_shown.reached + kLevelsAbove, _shown.levelCount);
  SetStageCount(std::max(last - first + 1, 0));
  for (int level = first; level <= last; ++level) {
    const auto& stage = _displayedLadderStages[level - first];
    stage->Initialize(level, level == _shown.levelCount);
    stage->SetCurrentLevel(_shown.reached, hasWon, levels.DifficultyOf(level));
  }
  FitToView();
}

void LevelsLadder::SetStageCount(size_t count) {
  auto& stages = _displayedLadderStages;
  for (; stages.size() > count; stages.pop_back()) {
    stages.back()->GetNode().SetActive(false);
    stages.back()->GetNode().Destroy();
  }
  while (stages.size() < count) {
    stages.emplace_back(_scrollRect->Content().Instantiate<LevelsLadderStage>("home/LadderStage"));
  }
}

Handle<LevelsLadderStage> LevelsLadder::FindStage(int level) const {
  for (const auto& stage : _displayedLadderStages) {
    if (stage->LevelNumber() == level) return stage;
  }
  return {};
}

/// Pads the strip so that its two ends bring the lowest and the highest level to the focus.
void LevelsLadder::FitToView() {
  if (_displayedLadderStages.empty()) return;
  const Vec2 view = GetNode().Size();
  const float pitch = _displayedLadderStages.front()->GetNode().Size().y;
  float height = 0;
  for (const auto& stage : _displayedLadderStages) {
    stage->GetNode().SetPosition({0, kFocus * view.y + height});
    height += pitch;
  }
  _scrollRect->Content().SetSize({view.x, view.y + height - pitch});
  FadeStagesAtEdges();
}

float LevelsLadder::PositionOf(int level) const {
  if (_displayedLadderStages.size() < 2) return 0;
  const int steps = std::max(level - _displayedLadderStages.front()->LevelNumber(), 0);
  return static_cast<float>(steps) / static_cast<float>(_displayedLadderStages.size() - 1);
}

Task<> LevelsLadder::ScrollTo(int level) {
  return Tweens::Value(*this, _scrollRect->NormalizedPosition(), PositionOf(level), kScrollSeconds,
                       [this](float position) { _scrollRect->SetNormalizedPosition(position); });
}

/// The strip does not clip, so a level is gone by the time its tile reaches the view's edge: beyond lie the
/// bars above and the Play button below.
void LevelsLadder::FadeStagesAtEdges() {
  const Rect view = GetNode().WorldRect();
  const auto visibilityAt = [&](float y) {
    return std::clamp(std::min(y - kHalfTile - view.min.y, view.max.y - y - kHalfTile) / kEdgeFade, 0.f, 1.f);
  };
  for (const auto& stage : _displayedLadderStages) {
    const float y = stage->GetNode().WorldPosition().y;
    stage->SetVisibility(visibilityAt(y), visibilityAt(y + stage->GetNode().Size().y));
  }
}

}  // namespace Tamsel
