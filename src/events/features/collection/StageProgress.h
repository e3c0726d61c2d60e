// The collection's current stage in a popup: a bar with its count, and its reward.
#pragma once

#include "events/core/EventsUIManager.h"
#include "events/core/bars/IEventBar.h"
#include "events/core/rewards/EventRewards.h"

namespace Tamsel {

/// Binds the parts of events/collection/StageProgress below its owner.
class StageProgress {
 public:
  explicit StageProgress(Component* owner)
      : _fill(owner, "StageProgress/Fill"),
        _text(owner, "StageProgress/Progress"),
        _reward(owner, "StageReward") {}

  void Show(const SubAchievementRecord& stage) {
    _fill->SetFill(FillOf(stage));
    _text->SetText(ProgressText(stage.Count, stage.MaxCount));
    _reward->SetRewardIcon(EventsUIManager::FirstRewardOf(stage)).Detach();
  }

 private:
  Part<Image> _fill;
  Part<Label> _text;
  Part<EventRewards> _reward;
};

}  // namespace Tamsel
