/*
 * Spawns an effect for each queued burst and triggers it after the item's own wait, all within one
 * task that the caller can await.
 */
#include "classic/effects/BreakingAnimation.h"

#include <utility>

#include "platform/engine/effects/EffectGraph.h"

namespace Tamsel::Classic {

namespace {
constexpr float kPulseSeconds = 0.2f;
constexpr float kLifetimeSeconds = 1.5f;
}  // namespace

Task<> BreakingAnimation::ShowBreakingVfx() {
  std::vector<Task<>> bursts;
  for (ParticleData& data : std::exchange(_particleDataList, {})) bursts.push_back(Play(std::move(data)));
  if (!bursts.empty()) bursts.push_back(IdleDelay(kLifetimeSeconds));
  return WhenAll(std::move(bursts));
}

Task<> BreakingAnimation::Play(ParticleData data) {
  const Handle<EffectGraph> effect = Spawn("Breaking", data.StartPos).Get<EffectGraph>();
  // An item with a delay of 0.6 s bursts after 0.6 / 2 + 0.2 = 0.5 s.
  co_await Delay(data.Delay / 2 + kPulseSeconds);
  if (effect) effect->SendEvent(data.Burst);
}

}  // namespace Tamsel::Classic
