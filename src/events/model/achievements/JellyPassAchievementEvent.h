// A track of the season pass. Its stages follow in the order of the record and wait for the player's claim,
// so a full stage does not hold up the next.
#pragma once

#include "events/model/achievements/CollectableCollectionAchievementEvent.h"

namespace Tamsel {

class JellyPassAchievementEvent : public CollectableCollectionAchievementEvent {
 public:
  using CollectableCollectionAchievementEvent::CollectableCollectionAchievementEvent;

  /// Pass points are never doubled by the collectible multiplier.
  int64_t GetEventUpdateAmount(const IUpdateEventRequest& updateRequest, int /*multiplier*/) override {
    return CollectableCollectionAchievementEvent::GetEventUpdateAmount(updateRequest, 1);
  }
  const SubAchievementRecord* GetStageAfter(const std::string& stageId) const override;

 protected:
  const SubAchievementRecord* GetCurrentStage() const override;
};

class FreeJellyPassAchievementEvent : public JellyPassAchievementEvent {
 public:
  using JellyPassAchievementEvent::JellyPassAchievementEvent;
};

class PremiumJellyPassAchievementEvent : public JellyPassAchievementEvent {
 public:
  using JellyPassAchievementEvent::JellyPassAchievementEvent;
};

}  // namespace Tamsel
