// The base of every step: a layer that fades in and out, and that leaves nothing behind however it ends.
#pragma once

#include "platform/engine/tween/Tween.h"
#include "ui/tutorials/AbstractTutorial.h"

namespace Tamsel {

class IPopup;

/// Its node is inactive in the template. `Show` notes each change that it makes outside the step, and these
/// are undone when the step is hidden, is abandoned or fails.
class LayerTutorialStep : public AbstractTutorialStep {
 public:
  Task<> Hide(bool animate) override;

 protected:
  explicit LayerTutorialStep(float fadeSeconds) : _fadeSeconds(fadeSeconds) {}

  /// Activates the layer and fades it in.
  Task<> Appear(bool animate);
  /// Fades the layer out and deactivates it. No touch gets through meanwhile, so none falls between two
  /// steps.
  Task<> Disappear(bool animate);
  Task<> ToggleCanvasOpacity(float endValue, bool animate);

  template <class Listener>
  void ListenWhileShown(Event<>& event, Listener listener) {
    _listeners += event.Subscribe(std::move(listener));
  }
  void CompleteOn(Event<>& event);
  /// `undo` is left out when `target` has gone by then.
  template <class T, class Undo>
  void UndoLater(T& target, Undo undo) {
    _undos.push_back([target = Handle<T>(target), undo] {
      if (target) undo(*target);
    });
  }
  /// Draws the node, and lets it take touches, in front of the layer.
  void Lift(Node& node, Sorting sorting);
  /// Removes the listeners and undoes the changes, the latest first.
  void Release();

  /// The tutorial is abandoned as soon as `isThere` gives false.
  void WatchHost(std::function<bool()> isThere) { _isHostThere = std::move(isThere); }
  /// The same for a popup, which may be null already.
  void WatchPopup(Handle<IPopup> popup);

  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }

 private:
  void OnUpdate() override;

  float _fadeSeconds;
  Tween _canvasFadeTween;
  Subscriptions _listeners;
  std::vector<std::function<void()>> _undos;
  std::function<bool()> _isHostThere;
};

}  // namespace Tamsel
