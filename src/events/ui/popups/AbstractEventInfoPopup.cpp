/*
 * Fills an event popup from a copy of the event and its current stage, then keeps its timer text
 * up to date. The data is stored before the virtual set-up steps run, because they read it, and
 * the popup is marked as initialised after both.
 */
#include "events/ui/popups/AbstractEventInfoPopup.h"

#include <fmt/format.h>

#include "events/ui/EventCountdown.h"
#include "platform/base/Strings.h"

namespace Tamsel {

void AbstractEventInfoPopup::Initialize(PopupData data) {
  _data = std::move(data);
  SetUpTextsAndButtons();
  SetUpProgressBar();
  MarkInitialized();
}

void AbstractEventInfoPopup::SetUpTextsAndButtons() {
  SelectOnClick("Close", false);
  SelectOnClick("Backdrop", false);
  SelectOnClick(*_actionButton, true);
  _actionButtonText->SetText(_data.ActionButtonText);
  _headerText->SetText(_data.EventAchievement.Name);
  ShowDescription(std::to_string(_data.CurrentStage.MaxCount), _data.CurrentStage.MaxCount);
}

void AbstractEventInfoPopup::ShowDescription(const std::string& amount, int64_t count) {
  try {
    const std::string description = ChoosePluralForms(_data.CurrentStage.Description, count);
    // `fmt::runtime` is needed because the pattern is not a compile-time constant; a bad one
    // throws here rather than failing the build.
    _informationText->SetText(fmt::format(fmt::runtime(description), amount));
  } catch (const fmt::format_error&) {
    _informationText->SetText(_data.EventAchievement.Name);
  }
}

void AbstractEventInfoPopup::OnDisplayTimer(double leftTime, double, const std::string&) {
  _timerText->SetText(FormatTimeLeft(leftTime));
  if (IsTimeUp(leftTime)) SelectWhenAsked(false);
}

}  // namespace Tamsel
