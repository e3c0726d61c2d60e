/*
 * On a press the first star is hidden, the effect flies from its place for a second, then bursts
 * as the button's trigger is set.
 */
#include "harness/scenes/SupernovaMainmenuHit.h"

namespace Tamsel {

void SupernovaMainmenuHit::OnCreate() {
  _stars->SetActive(true);
  OnPress("A", "Supernova hit", [this] { Hit().Detach(); });
}

Task<> SupernovaMainmenuHit::Hit() {
  constexpr int kFlightMs = 1000;
  const Handle<Node> star = _stars->Child(0);
  star->SetActive(false);
  _supernovaEffect->Launch(star->WorldPosition());
  co_await DelayMs(kFlightMs);
  _playButtonAnimator->SetTrigger("SupernovaHit");
  _supernovaEffect->Burst();
  star->SetActive(true);
}

}  // namespace Tamsel
