// A bar that shows one stage at a time, and starts again from empty when that is full.
#pragma once

#include "events/ui/bars/AbstractEventBar.h"

namespace Tamsel {

class StageFillBar : public AbstractEventBar {
 public:
  void SetInitialValuesBeforeUpdate(const SubAchievementRecord& stage) override { ShowAt(stage, 0); }
  void SetUpProgressBar(const SubAchievementRecord& currentStage) override {
    ShowAt(currentStage, currentStage.Count);
  }
  Task<> UpdateProgressBar(std::vector<SubAchievementRecord> stages, StageCallback onStageUpdated) override;

 protected:
  /// Shows whatever goes with the stage and that count, apart from the fill.
  virtual void ShowStage(const SubAchievementRecord& /*stage*/, int64_t /*count*/) {}
  /// Animates from the count `from` to the stage's own. With `claimFollows`, a full stage's reward is next.
  virtual Task<> PlayFill(SubAchievementRecord stage, int64_t from, bool claimFollows) = 0;

 private:
  void ShowAt(const SubAchievementRecord& stage, int64_t count);
  int64_t StartOfFill(const SubAchievementRecord& stage) const;

  std::string _shownStageId;
  int64_t _shownExpireTimeSec = 0;
  int64_t _currentProgress = 0;
};

}  // namespace Tamsel
