/*
 * Fills the result popup and, after a loss, rewrites the lives line on every update. `Initialize`
 * chooses the panel by `HasWon` and stores the lives record only for a loss; `OnUpdate` takes the
 * presence of that record as its signal to call `ShowLives`.
 */
#include "classic/popups/WinLosePopup.h"

#include "core/time/Timer.h"
#include "platform/base/Clock.h"
#include "play/service/LevelContext.h"

namespace Tamsel::Classic {

void WinLosePopup::Initialize(const PopupData& data) {
  SetShowBackdrop(data.ShowBackdrop);
  _winPanel->SetActive(data.HasWon);
  _losePanel->SetActive(!data.HasWon);
  _headerText->SetText(LevelHeader(data.LevelNumber, data.RoundNumber));
  _actionButtonText->SetText(data.HasWon ? "Continue" : "Retry");
  if (data.HasWon) {
    _coinCountText->SetText(std::to_string(data.CoinsReward));
    _itemCountText->SetText(std::to_string(data.ItemCount));
    _itemCountText->GetNode().Parent()->SetActive(data.ItemCount > 0);
  } else {
    // Stored before the call to `ShowLives`, which dereferences it without a check.
    _lives = data.LivesEnergy;
    ShowLives();
  }
  SelectOnClick("Action", InteractionType::ActionButton);
  SelectOnClick("Close", InteractionType::Close);
  MarkInitialized();
}

void WinLosePopup::OnUpdate() {
  if (_lives) ShowLives();
}

void WinLosePopup::ShowLives() {
  // Worked out from the clock at each call, so the time counts down and gives way to the number of
  // lives at 0.
  const int64_t infiniteSeconds = _lives->InfiniteSecondsLeft(ToUnixSeconds(UtcNow()));
  if (infiniteSeconds > 0) {
    _loseInfoText->SetText(R"(<size=140><sprite="MainMenuAtlas" index=31> </size>)" +
                           Timer::Format(static_cast<double>(infiniteSeconds), /*useColons=*/true));
  } else {
    _loseInfoText->SetText(
        fmt::format(R"({0}<size=140><sprite="MainMenuAtlas" index=1> </size>Left!)", _lives->Current));
  }
}

}  // namespace Tamsel::Classic
