// The lives counter: a number and the wait for the next life, "FULL", or the time left of infinite lives.
#pragma once

#include "core/time/Timer.h"
#include "home/widgets/AbstractHomeScreenUiElement.h"
#include "platform/backend/records/EnergyRecord.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class HomeScreenLives : public AbstractHomeScreenUiElement {
 public:
  void Initialize();
  /// It follows the lives only between these two.
  void OnShown();
  void OnHidden() { _isVisible = false; }

  Task<> PopAnimation() override;
  Vec2 GetIconPosition() const override { return _livesIcon->GetNode().WorldPosition(); }

 private:
  void OnUpdate() override;
  void OnPause(bool paused) override;

  void RefreshDisplay();
  void StartCountdown(int64_t seconds);
  Task<> RefreshEnergies();
  bool IsRefillOverdue() const;
  Task<> OfferRefill();

  Part<Label> _livesAmount{this, "Count"};
  Part<Label> _livesTimer{this, "Time"};
  Part<Button> _lifePlusButton{this, "LivesPlus"};
  Part<Image> _livesIcon{this, "Icon"};
  Timer _timer{"LivesTimer", 0, true};
  bool _isVisible = false;
  bool _isRefreshing = false;
};

}  // namespace Tamsel
