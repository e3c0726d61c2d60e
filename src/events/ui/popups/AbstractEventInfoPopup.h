// Base of the popups that explain a stage-based event. The answer is true for the action button.
#pragma once

#include "platform/backend/records/AchievementRecord.h"
#include "platform/engine/widgets/Label.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

/// Templates build on events/EventInfoPopup, and add a label "Information".
class AbstractEventInfoPopup : public AnimatedPopup<bool> {
 public:
  struct PopupData {
    AchievementRecord EventAchievement;
    SubAchievementRecord CurrentStage;
    std::string ActionButtonText;
  };

  AbstractEventInfoPopup() : AnimatedPopup("[EventsInfo Popup] was not initialized.") {}

  virtual void Initialize(PopupData data);
  /// Answers false in the last second.
  void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime);

 protected:
  virtual void SetUpTextsAndButtons();
  virtual void SetUpProgressBar() = 0;
  /// The stage's description with `amount` filled in and its plural forms chosen for `count`, or the event's
  /// name when it is no valid format.
  void ShowDescription(const std::string& amount, int64_t count);

  PopupData _data;
  Part<Button> _actionButton{this, "Action"};
  Part<Label> _actionButtonText{this, "Action/Label"};
  Part<Label> _headerText{this, "Header/Title"};
  Part<Label> _informationText{this, "Information"};
  Part<Label> _timerText{this, "Timer/Time"};
};

}  // namespace Tamsel
