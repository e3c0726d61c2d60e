// The collection event's ladder: every stage and its reward, with the last at the top.
#pragma once

#include "events/features/collection/StageProgress.h"
#include "platform/engine/widgets/ScrollView.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

enum class EventRewardsPopupAnswer { Info, Close };

class EventRewardsPopup : public AnimatedPopup<EventRewardsPopupAnswer> {
 public:
  using InteractionType = EventRewardsPopupAnswer;

  EventRewardsPopup() : AnimatedPopup("[Events Popup] was not initialized.") {}

  void Initialize(const AchievementRecord& currentEvent, const SubAchievementRecord& currentStage);
  /// Ends when the ladder has scrolled up to the current stage.
  Task<> Open(bool animate) override;
  void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime);

 private:
  void BuildLadder(const AchievementRecord& currentEvent, const SubAchievementRecord& currentStage);

  Part<Label> _headerText{this, "Header/Title"};
  Part<Label> _timerText{this, "Timer/Time"};
  Part<ScrollView> _scrollRect{this};
  StageProgress _progress{this};
  int _stageCount = 0;
  /// Among the rows, from the top; -1 when the current stage is not among them.
  int _currentStageIndex = -1;
};

}  // namespace Tamsel
