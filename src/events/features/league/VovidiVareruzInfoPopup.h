// The league while it runs: the time left and the table. It answers "Close", at the latest when time is up.
#pragma once

#include "events/features/league/LeagueTablePopup.h"
#include "events/ui/EventCountdown.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class VovidiVareruzInfoPopup : public LeagueTablePopup {
 public:
  void Initialize() {
    Listen(_closeButton->OnClick, [this] { SelectWhenAsked("Close"); });
  }

  void OnDisplayTimer(double leftTime, double /*scaledTime*/, const std::string& /*formattedTime*/) {
    _timerText->SetText(FormatTimeLeft(leftTime));
    if (leftTime <= 0) SelectWhenAsked("Close");
  }

 private:
  Part<Button> _closeButton{this, "Close"};
  Part<Label> _timerText{this, "Timer/Time"};
};

}  // namespace Tamsel
