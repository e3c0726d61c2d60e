/*
 * Opens the reward ladder from the event's button and flies collected items into the bar. The tap
 * handler starts `ShowEventRewardsPopup` detached, and the ladder's answer decides whether the
 * event's own popup follows.
 */
#include "events/features/collection/BoardItemCollectionEventUIHandler.h"

#include "core/feedback/Feedback.h"
#include "events/features/collection/EventRewardsPopup.h"
#include "events/ui/EventCountdown.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

void BoardItemCollectionEventUIHandler::Initialize() {
  StageBasedEventUIHandler::Initialize();
  Listen(EventUIButton().OnClick, [this] { ShowEventRewardsPopup().Detach(); });
}

Task<> BoardItemCollectionEventUIHandler::ShowEventRewardsPopup() {
  // The current event and stage are dereferenced below, so nothing opens unless an event is in
  // progress.
  if (!IsEventInProgress()) co_return;
  AbstractAchievementEvent& event = AchievementEvent();
  const auto ladder =
      GetSystem<UISystem>().InstantiatePopup<EventRewardsPopup>(PopupsResources::EventRewardsPopup);
  ladder->Initialize(*event.CurrentEvent(), *event.CurrentStage());
  const auto answer = co_await AskWithCountdown(ladder, &event.OnActiveTimerTick);
  if (answer == EventRewardsPopup::InteractionType::Info) co_await ShowEventPopup(true);
}

Task<> BoardItemCollectionEventUIHandler::PlayProgressEarnedAnimation(int count, int multiplier) {
  constexpr Sorting kAboveHomeScreen{SortingLayer::Default, 13};
  // Lifted, the bar is also above the shield that keeps touches off the screen meanwhile.
  _bar->GetNode().SetSorting(kAboveHomeScreen);
  _bar->GetNode().SetTouchable(false);
  Feedback::Play(AudioName::CollectedBlockAppear1Sfx);
  Feedback::Play(AudioName::CollectedBlockAppear2Sfx, VibrationName::ButtonPress);
  // `count` has the multiplier in it, so it is divided out: 30 earned at 3 asks for 10 pictures.
  // The `max` keeps a multiplier of 0 from dividing by zero.
  co_await _rewardAnimation->PlayBlockAnimation(
      {.Sprite = _bar->BlockSprite(), .Count = count / std::max(multiplier, 1), .Target = _bar},
      multiplier > 1);
  _bar->GetNode().SetSorting(std::nullopt);
  _bar->GetNode().SetTouchable(true);
}

}  // namespace Tamsel
