// Shows a win streak as a row of stars that light up. It answers "play" or "close".
#pragma once

#include "platform/engine/graphics/Sprite.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

class SuperNovaStreakPopup : public AnimatedPopup<std::string> {
 public:
  SuperNovaStreakPopup() : AnimatedPopup("[Supernova Streak Popup] was not initialized.") {}

  void Initialize(int winStreak);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Part<Node> _streaks{this, "Streaks"};
  const Sprite* _openedSuperNova = nullptr;
  const Sprite* _closedSuperNova = nullptr;
};

}  // namespace Tamsel
