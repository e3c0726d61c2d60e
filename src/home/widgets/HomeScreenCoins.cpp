/*
 * Plays the coins of a won level into the counter. The label first shows the wallet without them,
 * each landing gives back a share, and the end shows the full wallet. Cancelling stops the flight
 * through the token that all coins share, and still leads to that same end.
 */
#include "home/widgets/HomeScreenCoins.h"

#include "core/feedback/Feedback.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"
#include "ui/UISystem.h"

namespace Tamsel {

namespace {
constexpr int kFlyingCoins = 10;
constexpr int kCoinIntervalMs = 100, kCoinFlightMs = 900;
constexpr Vec2 kCoinSource{0, -190};
constexpr float kIconHitScale = 0.5f;

void PlayCoinSound() { Feedback::Play(AudioName::LevelEndCoinCollectSfx); }
void StopCoinSound() { Feedback::Stop({AudioName::LevelEndCoinCollectSfx}); }
}  // namespace

void HomeScreenCoins::Initialize() {
  Listen(_coinsPlusButton->OnClick, [] {
    auto& ui = GetSystem<UISystem>();
    ui.ShowScreen(ui.GetScreen("ShopScreen")).Detach();
  });
}

Task<> HomeScreenCoins::PlayCoinFlyAnimation(int coinsEarned) {
  if (coinsEarned < 1) co_return;
  int inFlight = coinsEarned;
  _counter->ShowWalletLess(inFlight);
  const auto onCoinHit = [&] {
    // Integer division, so the landings may not add up to the whole: with 25 coins each of the ten
    // gives back 2, and 5 remain until ShowWallet adds them at the end. Below 10 coins the label
    // changes only then.
    inFlight -= coinsEarned / kFlyingCoins;
    _counter->ShowWalletLess(inFlight);
    PlayCoinSound();
    DipScale(*_coinIcon, kIconHitScale, StopCoinSound).Detach();
  };

  // A fresh source for each flight, since one that was cancelled before would stop the new coins
  // at once.
  _sendCoinsCts = CancellationSource();
  const CancellationToken token = _sendCoinsCts.Token();
  try {
    co_await SendCoins(kFlyingCoins, onCoinHit, token);
  } catch (const OperationCancelled&) {
    // Only a cancellation of this flight is absorbed; one that comes from elsewhere is passed on.
    if (!token.IsCancelled()) throw;
    Tweens::Kill(*_coinIcon);
    _coinIcon->SetScale(1);
    StopCoinSound();
  }
  _counter->ShowWallet();
}

Task<> HomeScreenCoins::SendCoins(int coinCount, std::function<void()> onCoinHit, CancellationToken token) {
  const Handle<EffectGraph> effect = GetNode().Parent()->Instantiate<EffectGraph>("home/CoinFly");
  effect->GetNode().SetWorldPosition(kCoinSource);
  std::vector<Task<>> coins;
  // A negative count would turn into a huge unsigned size here, so it is raised to zero.
  coins.reserve(std::max(coinCount, 0));
  for (int index = 0; index < coinCount; ++index) coins.push_back(SendCoin(index, effect, onCoinHit, token));
  try {
    co_await WhenAll(std::move(coins));
  } catch (...) {
    // The handle is checked because the effect may already be gone when the flight is broken off.
    if (effect) effect->GetNode().Destroy();
    throw;
  }
  effect->GetNode().Destroy();
}

Task<> HomeScreenCoins::SendCoin(int index, Handle<EffectGraph> effect, std::function<void()> onCoinHit,
                                 CancellationToken token) {
  // Coin 0 lands after 900 ms and coin 9 after 900 + 900 = 1800 ms, so the landings are 100 ms
  // apart.
  co_await DelayMs(index * kCoinIntervalMs, token);
  effect->SendEvent("CollectCoin");
  effect->SetVector("_CoinTarget", effect->GetNode().ToLocal(GetIconPosition()));
  co_await DelayMs(kCoinFlightMs, token);
  onCoinHit();
}

Task<> HomeScreenCoins::PopAnimation() {
  PlayCoinSound();
  return Pop(StopCoinSound);
}

}  // namespace Tamsel
