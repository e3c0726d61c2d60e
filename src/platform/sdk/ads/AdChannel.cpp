/*
 * Answers load and show requests a frame later through events, with the set of ready units linking
 * the two.
 */
#include "platform/sdk/ads/AdChannel.h"

namespace Ostrel {

Task<> AdChannel::LoadAsync(std::string unit) {
  Record("load", unit, {{"format", _format}});
  co_await NextFrame();
  if (!Conditions.HasAds) {
    OnLoadFailed(unit);
    co_return;
  }
  _readyUnits.insert(unit);
  OnLoaded(unit);
}

Task<> AdChannel::ShowAsync(std::string unit) {
  Record("show", unit, {{"format", _format}});
  // Erased before the wait, so a second show in the same frame fails, and a refused display still
  // uses up the load.
  const bool wasReady = _readyUnits.erase(unit) > 0;
  co_await NextFrame();
  if (!wasReady || !Conditions.CanDisplay) {
    OnDisplayFailed(unit);
    co_return;
  }
  const AdInfo info{_format, "House", unit, Conditions.Revenue};
  OnRevenuePaid(unit, info);
  if (_reward) OnReceivedReward(unit, *_reward, info);
  OnHidden(unit, info);
}

}  // namespace Ostrel
