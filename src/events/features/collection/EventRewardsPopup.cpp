/*
 * Builds the ladder of stages and scrolls it from the bottom to the current one. `Initialize`
 * creates the rows and sets `_stageCount` and `_currentStageIndex`, from which `Open` works out
 * how far and how long to scroll, so it has to come first.
 */
#include "events/features/collection/EventRewardsPopup.h"

#include <algorithm>

#include "events/features/collection/RewardLadderStage.h"
#include "events/model/achievements/SubAchievementExtensions.h"
#include "events/ui/EventCountdown.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void EventRewardsPopup::Initialize(const AchievementRecord& currentEvent,
                                   const SubAchievementRecord& currentStage) {
  // Once rows exist, a second call would add them again and bind the buttons twice.
  if (_stageCount > 0) return;
  _headerText->SetText(currentEvent.Name);
  _progress.Show(currentEvent, currentStage);
  BuildLadder(currentEvent, currentStage);
  SelectOnClick("Close", InteractionType::Close);
  SelectOnClick("Backdrop", InteractionType::Close);
  SelectOnClick("Info", InteractionType::Info);
  MarkInitialized();
}

void EventRewardsPopup::BuildLadder(const AchievementRecord& currentEvent,
                                    const SubAchievementRecord& currentStage) {
  auto stages = SubAchievementExtensions::OrderByPreconditions(currentEvent.SubAchievements);
  std::ranges::reverse(stages);
  _stageCount = static_cast<int>(stages.size());
  const auto current = std::ranges::find(stages, currentStage);
  if (current != stages.end()) _currentStageIndex = static_cast<int>(current - stages.begin());

  for (int i = 0; i < _stageCount; ++i) {
    auto& row = _scrollRect->Content().Instantiate<RewardLadderStage>("events/collection/LadderStage");
    // With five stages and the third current, the index is 2: rows 0 to 2 are stages 5, 4 and 3
    // and locked, rows 3 and 4 are passed. An index of -1 locks none.
    row.Initialize(stages[i], {.StageNumber = _stageCount - i,
                               .IsLocked = i <= _currentStageIndex,
                               .IsCurrentStage = i == _currentStageIndex});
  }
  Stage::Current().ResolveLayouts();
  _scrollRect->SetNormalizedPosition(0);
}

Task<> EventRewardsPopup::Open(bool animate) {
  constexpr float kSecondsPerRow = 0.1f;
  co_await AnimatedPopup::Open(animate);
  // Position 1 is the top. Row 2 of five gives 1 - 2 / 4 = 0.5, reached in (5 - 2 + 1) * 0.1 = 0.4
  // seconds. The inner `max` avoids dividing by zero for a single row.
  const float target = 1 - static_cast<float>(std::max(_currentStageIndex, 0)) /
                               static_cast<float>(std::max(_stageCount - 1, 1));
  const float seconds = static_cast<float>(_stageCount - _currentStageIndex + 1) * kSecondsPerRow;
  co_await Tweens::Value(*this, 0, target, seconds, [this](float position) {
    _scrollRect->SetNormalizedPosition(position);
  }).SetEase(Ease::Linear);
}

void EventRewardsPopup::OnDisplayTimer(double leftTime, double, const std::string&) {
  _timerText->SetText(FormatTimeLeft(leftTime));
  if (IsTimeUp(leftTime)) SelectWhenAsked(InteractionType::Close);
}

}  // namespace Tamsel
