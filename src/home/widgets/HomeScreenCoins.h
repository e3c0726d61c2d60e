// The home screen's coin counter: it leads to the shop, and counts up as a won level's coins fly in.
#pragma once

#include "home/widgets/AbstractHomeScreenUiElement.h"
#include "home/widgets/CoinsCounter.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class HomeScreenCoins : public AbstractHomeScreenUiElement {
 public:
  void Initialize();
  void OnShown(int coinsEarned) { _counter->ShowWalletLess(std::max(coinsEarned, 0)); }

  /// Ends with the wallet on display, also when it is cancelled.
  Task<> PlayCoinFlyAnimation(int coinsEarned);
  void CancelCoinAnimation() const { _sendCoinsCts.Cancel(); }
  /// Flies coins from the middle of the screen to the icon, one after the other.
  Task<> SendCoins(int coinCount, std::function<void()> onCoinHit, CancellationToken token);

  Task<> PopAnimation() override;
  Vec2 GetIconPosition() const override { return _coinIcon->WorldPosition(); }

 private:
  Task<> SendCoin(int index, Handle<EffectGraph> effect, std::function<void()> onCoinHit,
                  CancellationToken token);

  Part<CoinsCounter> _counter{this};
  Part<Button> _coinsPlusButton{this, "CoinsPlus"};
  Part<Node> _coinIcon{this, "Icon"};
  CancellationSource _sendCoinsCts;
};

}  // namespace Tamsel
