// The base of the game's dialogs: it animates them in and out and destroys them when they have closed.
#pragma once

#include "platform/base/Log.h"
#include "platform/engine/widgets/Button.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/popups/DialogMotion.h"

namespace Tamsel {

/// The template needs a "Backdrop" and a "Content"; the kit's `Popup` has both.
template <class T>
class AnimatedPopup : public AbstractPopup<T> {
 public:
  /// Fails when the popup was not initialised, because it could never answer.
  Task<> Open(bool animate) override {
    if (!_isInitialized) {
      EngineLog().Warn("{}", _notInitializedWarning);
      throw InvalidOperationError(_notInitializedWarning);
    }
    co_await _motion.Open(animate, _showBackdrop);
  }

  Task<> Close(bool animate, PopupCloseReason) override {
    co_await _motion.Close(animate);
    if (_destroyOnClose && this->IsAlive()) this->GetNode().Destroy();
  }

  void OnBeforeCover() override { _motion.Cover(true); }
  void OnBeforeUncover() override { _motion.Cover(false); }

 protected:
  explicit AnimatedPopup(std::string notInitializedWarning = "Popup was not initialized.")
      : _notInitializedWarning(std::move(notInitializedWarning)) {}

  /// The last step of `Initialize`: hides the popup until it opens.
  void MarkInitialized() {
    _motion.Conceal();
    _isInitialized = true;
  }

  /// Also makes the button interactable, which a backdrop is not at first.
  void SelectOnClick(Button& button, T result) {
    button.SetInteractable(true);
    _clicks += button.OnClick.Subscribe([this, result] { this->Select(result); });
  }
  void SelectOnClick(std::string_view buttonName, T result) {
    SelectOnClick(this->GetNode().At(buttonName).template Get<Button>(), std::move(result));
  }
  void ClearClickHandlers() { _clicks.Clear(); }

  Node& Content() const { return _motion.Content(); }
  Node& Backdrop() const { return _motion.Backdrop(); }
  void SetShowBackdrop(bool show) { _showBackdrop = show; }
  void SetDestroyOnClose(bool destroy) { _destroyOnClose = destroy; }

 private:
  DialogMotion _motion{this};
  Subscriptions _clicks;
  std::string _notInitializedWarning;
  bool _isInitialized = false, _showBackdrop = true, _destroyOnClose = true;
};

}  // namespace Tamsel
