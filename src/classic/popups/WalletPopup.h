// The base of the classic offers: its coin counter follows the wallet while it is open.
#pragma once

#include "core/Constants.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/widgets/Label.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel::Classic {

// Ties a coin label to `EconomyService`. `Open` subscribes before the base popup opens, and
// `Close` drops the subscription before the base popup closes, so wallet changes no longer reach
// the label during the closing. Derived popups can also call `ShowCoins` with an amount of their
// own.
template <class T>
class WalletPopup : public AnimatedPopup<T> {
 public:
  using InteractionType = T;

  Task<> Open(bool animate) override {
    _economyObserver = GetSystem<EconomyService>().Subscribe(
        [this](EconomyService& economy) { ShowCoins(economy.Balance(Constants::CURRENCIES_COINS)); });
    return AnimatedPopup<T>::Open(animate);
  }

  Task<> Close(bool animate, PopupCloseReason reason) override {
    _economyObserver.Reset();
    return AnimatedPopup<T>::Close(animate, reason);
  }

 protected:
  using AnimatedPopup<T>::AnimatedPopup;

  void ShowCoins(int64_t coins) {
    // A negative amount, such as the -1 that `PopupData` starts with, leaves the old text in
    // place.
    if (coins < 0) return EngineLog().Error("Coins amount hasn't been assigned!");
    _coinsText->SetText(std::to_string(coins));
  }

 private:
  Part<Label> _coinsText{this, "Coins/Amount"};
  Subscription _economyObserver;
};

enum class RefillInteraction { Refill, Close };

}  // namespace Tamsel::Classic
