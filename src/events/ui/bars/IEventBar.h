// An event's progress bar on the home screen, as its handler drives it.
#pragma once

#include <functional>

#include "platform/backend/records/AchievementRecord.h"
#include "platform/base/Task.h"
#include "platform/engine/scene/Node.h"

namespace Tamsel {

class IEventBar {
 public:
  using StageCallback = std::function<Task<>(const SubAchievementRecord&)>;

  virtual ~IEventBar() = default;

  /// Kept with the rest of the bar's interface, though the game calls it nowhere.
  virtual Node& BarObject() const = 0;
  virtual void Initialize(const AchievementRecord& currentEvent) = 0;
  /// Shows the stage empty, for the fill that follows.
  virtual void SetInitialValuesBeforeUpdate(const SubAchievementRecord& stage) = 0;
  /// Shows the stage as it stands, at once.
  virtual void SetUpProgressBar(const SubAchievementRecord& currentStage) = 0;
  /// Fills the stages in turn, and waits for `onStageUpdated`, which may be empty, after each.
  virtual Task<> UpdateProgressBar(std::vector<SubAchievementRecord> stages,
                                   StageCallback onStageUpdated) = 0;
  virtual void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime) = 0;
  /// Lifts the bar above a tutorial's dimming, or puts it back.
  virtual void ToggleHighlightBarForTutorial(bool highlight) = 0;
};

/// From 0 to 1.
inline float FillOf(const SubAchievementRecord& stage) {
  return stage.IsFull() ? 1 : static_cast<float>(stage.Count) / static_cast<float>(stage.MaxCount);
}

/// "180/300".
inline std::string ProgressText(int64_t count, int64_t maxCount) {
  return std::to_string(count) + "/" + std::to_string(maxCount);
}

}  // namespace Tamsel
