/*
 * Shows the lives counter and keeps it in step with the energy record. A change in the service, a
 * showing, a resumed app and a failed refresh all lead to RefreshDisplay, which alone picks
 * between infinite, full, overdue and counting down. OnUpdate drives the countdown, and its end
 * starts RefreshEnergies.
 */
#include "home/widgets/HomeScreenLives.h"

#include "core/Constants.h"
#include "core/feedback/Feedback.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"
#include "play/service/BaseGameplaySystem.h"

namespace Tamsel {

namespace {
/// A refill stays overdue while the backend is out of reach, or its clock is behind the device's.
constexpr float kOverdueRetrySeconds = 5;

EnergyRecord Lives() { return GetSystem<EnergyService>().Energies().ValueOr(Constants::ENERGY_LIVES); }
int64_t NowSec() { return ToUnixSeconds(UtcNow()); }
bool IsInfinite(const EnergyRecord& lives) { return lives.InfiniteSecondsLeft(NowSec()) > 0; }
}  // namespace

void HomeScreenLives::Initialize() {
  Keep(GetSystem<EnergyService>().Subscribe([this](const EnergyService&) { RefreshDisplay(); }));
  Listen(_timer.OnDisplayTimer,
         [this](double, double, const std::string& time) { _livesTimer->SetText(time); });
  Listen(_timer.OnTimerFinished, [this] { RefreshEnergies().Detach(); });
  Listen(_lifePlusButton->OnClick, [this] { OfferRefill().Detach(); });
  _lifePlusButton->GetNode().SetActive(Lives().Current <= 0);
}

void HomeScreenLives::OnShown() {
  _isVisible = true;
  RefreshDisplay();
}

void HomeScreenLives::OnUpdate() { _timer.OnUpdate(DeltaTime()); }

void HomeScreenLives::OnPause(bool paused) {
  if (!paused) RefreshDisplay();
}

void HomeScreenLives::RefreshDisplay() {
  // Changes that arrive while hidden are dropped here; OnShown sets the flag first and then draws
  // the current record.
  if (!_isVisible) return;
  const EnergyRecord lives = Lives();
  const bool infinite = IsInfinite(lives);
  _livesIcon->SetSprite(infinite ? "icons/heart_infinite" : "icons/heart");
  // A count above the maximum is capped: 7 lives of 5 show as 5.
  _livesAmount->SetText(infinite ? "" : std::to_string(std::min(lives.Current, lives.Max)));
  _lifePlusButton->GetNode().SetActive(!infinite && lives.Current <= 0);

  // The full and overdue cases start no countdown, so one still running would write its time over
  // their text.
  _timer.Stop();
  if (infinite) {
    StartCountdown(lives.InfiniteSecondsLeft(NowSec()));
  } else if (lives.Current >= lives.Max) {
    _livesTimer->SetText("FULL");
  } else if (IsRefillOverdue()) {
    // RefreshEnergies may itself have led here after a failure; its guard then makes this second
    // call return at once.
    _livesTimer->SetText(Timer::Format(0, true));
    RefreshEnergies().Detach();
  } else {
    StartCountdown(lives.SecondsToNextRefill(NowSec()));
  }
}

void HomeScreenLives::StartCountdown(int64_t seconds) {
  _timer.Restart(static_cast<double>(seconds));
  _livesTimer->SetText(_timer.FormattedTime());
}

// Hiding the counter makes this false, which also ends the retry loop.
bool HomeScreenLives::IsRefillOverdue() const {
  const EnergyRecord lives = Lives();
  return _isVisible && !IsInfinite(lives) && lives.Current < lives.Max &&
         lives.SecondsToNextRefill(NowSec()) <= 0;
}

Task<> HomeScreenLives::RefreshEnergies() {
  if (std::exchange(_isRefreshing, true)) co_return;
  // The body runs at least once, because the end of infinite lives calls for a refresh even when
  // no refill is overdue.
  do {
    if (const auto error = co_await ErrorOf(GetSystem<EnergyService>().RefreshAsync())) {
      EngineLog().Warn("Failed to refresh the lives: {0}", Describe(error));
      // Infinite lives end by the clock, with or without the backend.
      if (IsAlive()) RefreshDisplay();
    }
    if (IsRefillOverdue()) co_await IdleDelay(kOverdueRetrySeconds);
  } while (IsAlive() && IsRefillOverdue());
  _isRefreshing = false;
}

Task<> HomeScreenLives::OfferRefill() {
  if (co_await GetSystem<BaseGameplaySystem>().ShowNoLivesPopup())
    _lifePlusButton->GetNode().SetActive(false);
}

Task<> HomeScreenLives::PopAnimation() {
  Feedback::Play(AudioName::ClaimedRewardHitSfx);
  Feedback::Play(AudioName::ClaimedRewardHit2Sfx, VibrationName::ButtonPress);
  return Pop();
}

}  // namespace Tamsel
