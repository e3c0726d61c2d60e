/*
 * Offers a refill while counting down to the next life. Initialize fixes the moment at which the
 * wait ends, and each update shows the time left until then; at zero the popup refreshes the lives
 * and selects Close itself.
 */
#include "classic/popups/NoLivesPopup.h"

#include "core/BackgroundCall.h"
#include "core/time/Timer.h"
#include "platform/backend/services/EnergyService.h"

namespace Tamsel::Classic {

void NoLivesPopup::Initialize(const PopupData& data) {
  ShowCoins(data.CoinsAmount);
  SetDestroyOnClose(data.DestroyOnClose);
  const auto lives = GetSystem<EnergyService>().GetEnergy(Constants::ENERGY_LIVES);
  const int64_t nowSec = ToUnixSeconds(UtcNow());
  // Without a record of the lives the wait is 0, so the next update already ends it.
  _nextLife = FromUnixSeconds(nowSec + (lives ? lives->SecondsToNextRefill(nowSec) : 0));
  SelectOnClick("Action", InteractionType::Refill);
  SelectOnClick("Close", InteractionType::Close);
  MarkInitialized();
}

void NoLivesPopup::OnUpdate() {
  if (!_nextLife) return;
  const double seconds = std::chrono::duration<double>(*_nextLife - UtcNow()).count();
  _timerText->SetText(Timer::Format(std::max(seconds, 0.0), /*useColons=*/true));
  if (seconds > 0) return;

  // Emptied first, so that the end of the wait is handled only once.
  _nextLife.reset();
  ClearClickHandlers();
  RunInBackground("refresh the lives", GetSystem<EnergyService>().RefreshAsync());
  // The popup may still be opening, with nobody listening yet.
  SelectWhenAsked(InteractionType::Close);
}

}  // namespace Tamsel::Classic
