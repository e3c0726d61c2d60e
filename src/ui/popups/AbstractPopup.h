// The contract of popups, and the base of one whose answer is a `T`.
#pragma once

#include <optional>

#include "platform/engine/scene/Component.h"
#include "ui/popups/Coverables.h"

namespace Tamsel {

enum class PopupCloseReason { CompletedNormally, Exception };

class IPopup : public ICoverable {
 public:
  /// Ends when the popup is shown.
  virtual Task<> Open(bool animate) = 0;
  /// Ends when it is hidden; it then destroys itself, unless its data says otherwise.
  virtual Task<> Close(bool animate, PopupCloseReason reason) = 0;
};

template <class T>
class AbstractPopup : public Component, public IPopup {
 public:
  using Result = T;

  Event<const T&> OnSelection;

  /// What a popup that failed to open, or went without a choice, has answered. It must never read as consent:
  /// it is `T::Close` where there is one, and a popup whose answer is of another kind may declare its own.
  static T UnseenResult() {
    if constexpr (requires { T::Close; }) {
      return T::Close;
    } else {
      return T{};
    }
  }

  /// A choice that nobody is waiting for is dropped, so a double tap buys once.
  void Select(const T& result) { OnSelection(result); }

  /// For a choice that the player cannot make again, such as a countdown's end: it waits for the next asker.
  void SelectWhenAsked(const T& result) {
    if (OnSelection.HasListeners()) return Select(result);
    _keptSelection = result;
  }
  std::optional<T> TakeKeptSelection() { return std::exchange(_keptSelection, std::nullopt); }

 private:
  std::optional<T> _keptSelection;
};

}  // namespace Tamsel
