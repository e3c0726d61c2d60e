// The time that an event has left, as its bars and popups show it.
#pragma once

#include <string>

#include "events/model/IGameplayEvent.h"
#include "platform/backend/system/SystemsContainer.h"
#include "ui/UISystem.h"

namespace Tamsel {

/// "2d 05h", "05h 07m" or "7m 09s".
std::string FormatTimeLeft(double seconds);
/// The same, but "Finished" when nothing is left.
std::string FormatTimeLeftOnBar(double seconds);

/// A popup closes itself in its event's last second.
constexpr bool IsTimeUp(double secondsLeft) { return secondsLeft <= 1; }

/// Feeds `display->OnDisplayTimer` until the subscription ends or the display is gone.
template <class Display>
Subscription RouteCountdown(CountdownTick& tick, Handle<Display> display) {
  return tick.Subscribe([display](double leftTime, double scaledTime, const std::string& formattedTime) {
    if (display) display->OnDisplayTimer(leftTime, scaledTime, formattedTime);
  });
}

/// Opens the popup, shows the countdown on it until it answers, and closes it.
template <class Popup>
Task<typename Popup::Result> AskWithCountdown(Handle<Popup> popup, CountdownTick* tick) {
  Popups& popups = GetSystem<UISystem>().GetPopups();
  Subscription countdown = RouteCountdown(*tick, popup);
  co_await popups.OpenAsync(popup);
  const auto answer = co_await popups.InteractAsync(popup);
  countdown = {};
  co_await popups.CloseAsync(popup);
  co_return answer;
}

}  // namespace Tamsel
