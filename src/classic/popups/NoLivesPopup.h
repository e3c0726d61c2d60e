// Offers a refill of lives, and answers `Close` by itself when the next life arrives.
#pragma once

#include "classic/popups/WalletPopup.h"
#include "platform/base/Clock.h"

namespace Tamsel::Classic {

class NoLivesPopup : public WalletPopup<RefillInteraction> {
 public:
  struct PopupData {
    int64_t CoinsAmount = -1;
    bool DestroyOnClose = false;
  };

  NoLivesPopup() : WalletPopup("[Lives Popup] was not initialized.") {}

  void Initialize(const PopupData& data);

 private:
  void OnUpdate() override;

  Part<Label> _timerText{this, "Time"};
  /// Set while the countdown runs. It is read against the clock, so time spent in the background counts.
  std::optional<DateTime> _nextLife;
};

}  // namespace Tamsel::Classic
