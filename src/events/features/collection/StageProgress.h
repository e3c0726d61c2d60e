// The collection's current stage in a popup: a bar with its count, and its reward.
#pragma once

#include "events/ui/EventsUIManager.h"
#include "events/ui/bars/IEventBar.h"
#include "events/ui/rewards/EventRewards.h"

namespace Tamsel {

/// The catalogue may name a picture of what the event collects, where the board's blocks are not jellies.
inline void ShowCollectedPicture(const AchievementRecord& event, Image& icon) {
  if (const std::string* picture = event.AdditionalProperties.Find("icon")) icon.SetSprite(*picture);
}

/// Binds the parts of events/collection/StageProgress below its owner.
class StageProgress {
 public:
  explicit StageProgress(Component* owner)
      : _fill(owner, "StageProgress/Fill"),
        _text(owner, "StageProgress/Progress"),
        _goal(owner, "StageProgress/Goal"),
        _reward(owner, "StageReward") {}

  void Show(const AchievementRecord& event, const SubAchievementRecord& stage) {
    ShowCollectedPicture(event, *_goal);
    _fill->SetFill(FillOf(stage));
    _text->SetText(ProgressText(stage.Count, stage.MaxCount));
    _reward->SetRewardIcon(EventsUIManager::FirstRewardOf(stage)).Detach();
  }

 private:
  Part<Image> _fill;
  Part<Label> _text;
  Part<Image> _goal;
  Part<EventRewards> _reward;
};

}  // namespace Tamsel
