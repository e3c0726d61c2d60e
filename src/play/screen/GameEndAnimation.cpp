/*
 * Plays the fireworks and emblem of a won level, or runs them silently behind everything as a
 * prewarm. `ShowAnimation` stores which of the two it is, because the star's sound is decided
 * later, when the rig sends its event.
 */
#include "play/screen/GameEndAnimation.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/templates/Attributes.h"
#include "play/screen/LevelSorting.h"

namespace Tamsel {

void GameEndAnimation::Configure(const Attributes& attributes) {
  _afterParticleDelayMs = attributes.Integer("afterParticleDelayMs");
}

void GameEndAnimation::OnCreate() {
  Listen(_animator->OnEvent, [this](const std::string& name) {
    if (name == "StarEnter") PlayStarEnterSfx();
  });
  HideAnimation();
}

Task<> GameEndAnimation::ShowAnimation(CancellationToken canceller, bool prewarm) {
  _isPrewarm = prewarm;
  _animator->GetNode().SetActive(true);
  _fireworks->SendEvent("FireW");
  // This sorting stays until `HideAnimation` restores it, so hide a prewarm run before showing a
  // real one.
  if (prewarm) {
    constexpr Sorting kBehindEverything{SortingLayer::Background, -100};
    GetNode().SetSorting(kBehindEverything);
    _fireworks->GetNode().SetSorting(kBehindEverything);
  } else {
    Feedback::Play(AudioName::LevelEndFireworksSfx);
  }
  try {
    co_await DelayMs(_afterParticleDelayMs, canceller);
  } catch (const OperationCancelled&) {
    // A cancellation that did not come from this canceller goes on to the caller.
    if (!canceller.IsCancelled()) throw;
    HideAnimation();
  }
  _fireworks->SendEvent("SendStarDust");
}

void GameEndAnimation::HideAnimation() {
  _animator->GetNode().SetActive(false);
  _fireworks->Clear();
  GetNode().SetSorting(LevelSorting::kLevelEnd);
  _fireworks->GetNode().SetSorting(LevelSorting::kFireworks);
}

void GameEndAnimation::PlayStarEnterSfx() const {
  if (!_isPrewarm) Feedback::Play(AudioName::LevelEndStarAnimationEnterSfx);
}

}  // namespace Tamsel
