// Turns the touch into the pick-up, drag and drop of a piece, and hears the double tap that skips the bonus.
#pragma once

#include "classic/level/BoardManager.h"
#include "platform/engine/input/TouchInput.h"

namespace Tamsel::Classic {

class InputController : public Component {
 public:
  /// From the finger to the held piece, which the finger would otherwise hide.
  static constexpr Vec2 kGrabOffset{0, kWorldUnit};

  /// The lock between moves; off at first.
  bool EnabledControls() const { return _isEnabled; }
  void EnableControls(bool enabled) { _isEnabled = enabled; }
  /// A cancelled touch leaves its piece held, for the next touch to carry on.
  bool IsHoldingPiece() const { return static_cast<bool>(_gamePiece); }

  /// Also while the controls are off. None ends it.
  void CancelOnDoubleTap(std::optional<CancellationSource> animation);

 private:
  void OnUpdate() override;
  void CountTap();
  void PickUp(Vec2 position);
  void Carry(const Touch& touch);

  Part<BoardManager> _boardManager{this};
  Handle<GamePiece> _gamePiece;
  bool _isEnabled = false;
  std::optional<CancellationSource> _animationCts;
  std::optional<double> _lastTapTime;
};

}  // namespace Tamsel::Classic
