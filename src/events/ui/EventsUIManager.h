// The home screen's one entry to the live events: it drives the handlers below its node, in their order.
#pragma once

#include <set>

#include "events/ui/handlers/IEventUIHandler.h"
#include "events/ui/rewards/ClaimedRewardsFlow.h"
#include "events/ui/rewards/RewardDisplay.h"
#include "home/screen/IHomeEventsUi.h"

namespace Tamsel {

class AbstractAchievementEvent;

class EventsUIManager : public Component, public IHomeEventsUi {
 public:
  using RewardData = RewardDisplay;

  /// A `GrantedReward` or a `RewardDefinition`, as icons and texts.
  template <class Reward>
  static std::vector<RewardData> GetRewardsDatas(const Reward& reward) {
    return RewardDisplayTable::Current().Describe(reward);
  }
  /// The first thing that the stage offers. Throws when it offers nothing.
  static RewardData FirstRewardOf(const SubAchievementRecord& stage) {
    return GetRewardsDatas(stage.AvailableRewards.value()).at(0);
  }

  void Initialize() override;
  Task<> OnShown(std::optional<EventProgressions> stagesProgressed) override;
  Task<> AttemptShowEventPopups() override;
  void OnHidden() override;
  Task<> EnterScreen(bool animate) override { return SlideAll(&IEventUIHandler::EnterScreen, animate); }
  Task<> LeaveScreen(bool animate) override { return SlideAll(&IEventUIHandler::LeaveScreen, animate); }

 private:
  Task<> FetchCodex();
  Task<> ShowHandlers(EventProgressions progressions);
  /// What the backend paid at a season's reset while the home screen was showing, or since it last was.
  Task<> ShowRewardsGrantedAtReset();
  /// Once the player has closed the popups that are open, such as the choice of boosters.
  void ShowRewardsGrantedAtResetWhenIdle();
  Task<> WaitAndShowRewardsGrantedAtReset();
  Task<> SlideAll(Task<> (IEventUIHandler::*slide)(bool), bool animate);
  /// The automatic popups and tutorials that are due.
  Task<> ShowDuePopups();
  /// Does nothing when the event's popup has had its turn.
  Task<> ShowPopupOnce(LiveEventId id);

  Part<RewardDisplayTable> _rewardsData{this};
  Part<ClaimedRewardsFlow> _claimedRewards{this};
  std::vector<Handle<IEventUIHandler>> _eventUiHandlers;
  /// The events whose automatic popup may still be shown.
  std::set<LiveEventId> _attemptShowEventPopupFlags;
  /// From the end of a showing's sequence to the hiding.
  bool _isShown = false;
  Task<> _rewardsAtReset;
};

}  // namespace Tamsel
