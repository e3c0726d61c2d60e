/*
 * Shows a stage's count and reward, and animates the way from an old count to a new one.
 * `ShowStage` stores the reward in `_currentRewardData`, which the info bubble and `PlayFill` read
 * later, so it has to run before them.
 */
#include "events/features/collection/BoardItemCollectionEventsBar.h"

#include <cmath>

#include "core/Constants.h"
#include "core/feedback/Feedback.h"
#include "events/ui/EventsUIManager.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"
#include "play/service/BaseGameplaySystem.h"

namespace Tamsel {

void BoardItemCollectionEventsBar::OnCreate() {
  // The reward is read at the click, so the bubble explains whichever stage is on show by then.
  Listen(_rewardIconButton->OnClick, [this] { _infoBubble->Show(_currentRewardData.InfoText()); });
}

void BoardItemCollectionEventsBar::ShowStage(const SubAchievementRecord& stage, int64_t count) {
  _progressText->SetText(ProgressText(count, stage.MaxCount));
  _currentRewardData = EventsUIManager::FirstRewardOf(stage);
  _eventReward->SetRewardIcon(_currentRewardData).Detach();
}

// The stage comes by value because the coroutine still reads it after it has been suspended.
Task<> BoardItemCollectionEventsBar::PlayFill(SubAchievementRecord stage, int64_t from, bool claimFollows) {
  constexpr float kSpringFrom = 0.85f, kVanishSeconds = 0.1f, kDoneScale = 0.5f, kDoneSeconds = 0.25f;
  const float seconds = FillSeconds(stage.Count - from);
  const auto showCount = [this, maxCount = stage.MaxCount](float count) {
    // The tween passes fractions, and the label shows the nearest whole count: 5.6 reads as 6.
    _progressText->SetText(ProgressText(std::lround(count), maxCount));
  };
  RewardDisplay small = _currentRewardData;
  small.Size *= kSpringFrom;
  // The icon starts at 85% of its size, so that it can grow back while the bar fills.
  co_await _eventReward->SetRewardIcon(small);

  Feedback::Play(AudioName::ProgressBarFillSfx, VibrationName::StarMultiplied);
  co_await WhenAll(
      {_eventReward->SetRewardIcon(_currentRewardData, seconds), FillTo(FillOf(stage), seconds),
       Tweens::Value(*this, static_cast<float>(from), static_cast<float>(stage.Count), seconds, showCount)});
  Feedback::Stop({AudioName::ProgressBarFillSfx});

  if (!stage.IsFull()) co_return;
  _fullBurst->SendEvent("Full");
  // With a claim to follow the icon vanishes; otherwise it stays at half size.
  co_await (claimFollows ? _eventReward->DoIconScale(0, kVanishSeconds)
                         : _eventReward->DoIconScale(kDoneScale, kDoneSeconds));
}

Task<> BoardItemCollectionEventsBar::PopAnimation() {
  Feedback::Play(AudioName::CollectedBlockHitSfx, VibrationName::ButtonPress);
  // This is no coroutine: the sound plays at the call itself, and the base's task goes to the
  // caller.
  return StageFillBar::PopAnimation();
}

void BoardItemCollectionEventsBar::ToggleHighlightBarForTutorial(bool highlight) {
  constexpr Sorting kAboveTutorial{SortingLayer::Tutorials, Constants::TUTORIAL_LAYER_START_INDEX + 1};
  GetNode().SetSorting(highlight ? std::optional(kAboveTutorial) : std::nullopt);
  _rewardIconButton->SetInteractable(!highlight);
}

bool BoardItemCollectionEventsBar::AcceptsDrag(Vec2) const {
  return GetSystem<BaseGameplaySystem>().TutorialsHandler().IsTutorialInProgress();
}

}  // namespace Tamsel
