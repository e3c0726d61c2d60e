/*
 * Draws the quest as a share of stages passed, with the stages held in the order of their
 * preconditions. A stage's index in that order doubles as the number of stages before it, so
 * setting up the bar with the current stage uses the index itself, while a won stage counts one
 * more. Updates animate from the remembered count to the new one.
 */
#include "events/features/quest/JellyQuestEventBar.h"

#include <algorithm>

#include "core/feedback/Feedback.h"
#include "events/model/achievements/SubAchievementExtensions.h"

namespace Tamsel {

void JellyQuestEventBar::Initialize(const AchievementRecord& currentEvent) {
  _orderedSubAchievements = SubAchievementExtensions::OrderByPreconditions(currentEvent.SubAchievements);
}

int JellyQuestEventBar::IndexOf(const SubAchievementRecord& stage) const {
  const auto found = std::ranges::find(_orderedSubAchievements, stage);
  return found == _orderedSubAchievements.end() ? -1
                                                : static_cast<int>(found - _orderedSubAchievements.begin());
}

float JellyQuestEventBar::ShareOf(int stageCount) const {
  return static_cast<float>(stageCount) / static_cast<float>(_orderedSubAchievements.size());
}

void JellyQuestEventBar::ShowStagesPassed(int count) {
  _currentProgress = count;
  // IndexOf gives -1 for an unknown stage, which must draw as an empty bar.
  _fill->SetFill(ShareOf(std::max(count, 0)));
}

Task<> JellyQuestEventBar::UpdateProgressBar(std::vector<SubAchievementRecord> stages,
                                             StageCallback onStageUpdated) {
  std::erase_if(stages, [](const auto& stage) { return !stage.IsClaimed(); });
  if (stages.empty()) co_return;
  const auto wonStage = std::ranges::max(stages, {}, [this](const auto& stage) { return IndexOf(stage); });
  const int passed = IndexOf(wonStage) + 1;
  // A bar that is further already still shows an earlier race.
  if (passed <= _currentProgress) ShowStagesPassed(0);

  // The new count is stored before the wait, and the old one gives the number of stages to fill.
  // With five stages, one passed and the third just won, passed is 3, added is 2 and the bar fills
  // to 0.6.
  const int added = passed - std::exchange(_currentProgress, passed);
  Feedback::Play(AudioName::LotusBarFillSfx);
  co_await FillTo(ShareOf(passed), FillSeconds(added));
  if (onStageUpdated) co_await onStageUpdated(wonStage);
}

void JellyQuestEventBar::OnDisplayTimer(double leftTime, double scaledTime,
                                        const std::string& formattedTime) {
  // Without a text of its own the bar leaves the countdown to the base class. The handler uses the
  // other way to put "Start" here.
  if (formattedTime.empty()) return AbstractEventBar::OnDisplayTimer(leftTime, scaledTime, formattedTime);
  _timerText->SetText(formattedTime);
}

}  // namespace Tamsel
