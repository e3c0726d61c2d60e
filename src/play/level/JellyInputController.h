// Turns the touch into requests to the board: drag and drop the piece, or fire a booster.
#pragma once

#include <functional>
#include <optional>

#include "board/scene/JellyBoardManager.h"
#include "platform/engine/input/TouchInput.h"

namespace Tamsel {

class JellyInputController : public Component {
 public:
  void Initialize(JellyBoardManager& boardManager, JellyGameBoard& board);

  /// The lock between moves; off at first.
  bool EnabledControls() const { return _controlsEnabled; }
  void EnableControls(bool enabled) { _controlsEnabled = enabled; }
  /// For tutorials. The fireworks and an armed booster still take taps.
  void EnableDrag(bool enable) { _dragEnabled = enable; }

  /// Arms a booster, or disarms with none. `disarm` is called when a touch has used or missed it.
  void SetInGameBooster(std::optional<Booster> booster, std::function<void()> disarm = {});
  std::optional<Booster> ActiveBooster() const { return _currentActiveBooster; }
  /// Whether the latest touch began while a booster was armed, and so belongs to that booster.
  bool IsTouchSpent() const { return _touchSpent; }

 private:
  void OnUpdate() override;
  void BeginTouch(Vec2 position);
  void ContinueDrag(const Touch& touch);
  void AimBooster(Vec2 position);
  JellyBoardCell* InteractableCellAt(Vec2 position) const;

  Handle<JellyBoardManager> _jellyBoardManager;
  Handle<JellyGameBoard> _gameBoard;
  std::optional<Booster> _currentActiveBooster;
  std::function<void()> _disarm;
  bool _controlsEnabled = false, _dragEnabled = true;
  bool _dragging = false, _touchSpent = false;
};

}  // namespace Tamsel
