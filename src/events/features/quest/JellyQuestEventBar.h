// The quest's button: the share of its stages that the player has passed, and a countdown or "Start".
#pragma once

#include "events/ui/bars/AbstractEventBar.h"

namespace Tamsel {

class JellyQuestEventBar : public AbstractEventBar {
 public:
  void Initialize(const AchievementRecord& currentEvent) override;
  void SetInitialValuesBeforeUpdate(const SubAchievementRecord&) override { ShowStagesPassed(0); }
  void SetUpProgressBar(const SubAchievementRecord& currentStage) override {
    ShowStagesPassed(IndexOf(currentStage));
  }
  /// Fills once, up to the furthest of the claimed stages, and calls back with that one.
  Task<> UpdateProgressBar(std::vector<SubAchievementRecord> stages, StageCallback onStageUpdated) override;
  /// Shows `formattedTime` as it is, when there is one.
  void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime) override;
  Task<> PopAnimation() override { return {}; }

  void ShowStagesPassed(int count);

 private:
  /// -1 for a stage that is not the quest's.
  int IndexOf(const SubAchievementRecord& stage) const;
  float ShareOf(int stageCount) const;

  std::vector<SubAchievementRecord> _orderedSubAchievements;
  int _currentProgress = 0;
};

}  // namespace Tamsel
