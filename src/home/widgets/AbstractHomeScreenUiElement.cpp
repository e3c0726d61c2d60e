/*
 * Gives the home screen's widgets their shared reaction to a hit, a burst of particles together
 * with a short dip in scale.
 */
#include "home/widgets/AbstractHomeScreenUiElement.h"

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kDipSeconds = 0.1f;
constexpr float kPopScale = 0.9f;
constexpr float kParticleSeconds = 0.2f;
}  // namespace

Task<> AbstractHomeScreenUiElement::Pop(std::function<void()> atLowest) {
  PlayHitParticles();
  return DipScale(GetNode(), kPopScale, std::move(atLowest));
}

void AbstractHomeScreenUiElement::PlayHitParticles() {
  // The effect is optional; a widget without it still dips.
  if (!_hitParticles) return;
  _hitParticles->SetFloat("Lifetime", kParticleSeconds);
  _hitParticles->SendEvent("PlaySuddenParticles");
}

Task<> DipScale(Node& node, float scale, std::function<void()> atLowest) {
  // A dip can start while another is running. Stopping that one and going back to full size keeps
  // hits in quick succession from shrinking the node further and further.
  Tweens::Kill(node);
  node.SetScale(1);
  return Tweens::Scale(node, scale, kDipSeconds).OnComplete([&node, atLowest = std::move(atLowest)] {
    // Not awaited, so the returned task ends after 0.1 seconds while the way back takes another
    // 0.1.
    Tweens::Scale(node, 1, kDipSeconds);
    if (atLowest) atLowest();
  });
}

}  // namespace Tamsel
