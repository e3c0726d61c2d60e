// The stack of open popups: opens one, waits for the player's choice, and closes it.
#pragma once

#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

/// A popup counts as open from the start of its opening to the end of its closing.
class Popups {
 public:
  explicit Popups(IAppLogger& logger) : _logger(logger), _coverables(logger) {}

  /// Never fails: a popup that cannot open is closed at once.
  Task<> OpenAsync(Handle<IPopup> popup, bool animate = true);
  Task<> OpenUnhandledAsync(Handle<IPopup> popup, bool animate);

  /// The player's first choice. A popup that is not open, or that closes without one, answers its
  /// `UnseenResult`.
  template <class P>
  Task<typename P::Result> InteractAsync(Handle<P> popup) {
    using Result = typename P::Result;
    if (popup == Handle<P>()) throw ArgumentError("Popup cannot be null.");
    if (!IsOpen(popup)) {
      _logger.Warn("Tried interacting with a popup that is not shown to the user.");
      co_return P::UnseenResult();
    }
    if (auto kept = popup->TakeKeptSelection()) co_return *kept;
    const Signal<Result> choice;
    const auto listening =
        popup->OnSelection.Subscribe([choice](const Result& result) { choice.Set(result); });
    // A popup can go without a choice by any road: another flow closes it, or its node is destroyed.
    const Task<> gone = WaitUntil([this, popup] { return !IsOpen(popup); });
    if (co_await WhenAny({choice.Wait(), gone}) == 1) co_return P::UnseenResult();
    co_return co_await choice;
  }

  /// Never fails.
  Task<> CloseAsync(Handle<IPopup> popup, bool animate = true,
                    PopupCloseReason reason = PopupCloseReason::CompletedNormally);
  Task<> CloseUnhandledAsync(Handle<IPopup> popup, bool animate, PopupCloseReason reason);

  /// Opens, waits for the choice and closes.
  template <class P>
  Task<typename P::Result> AskAsync(Handle<P> popup) {
    co_await OpenAsync(popup);
    auto result = co_await InteractAsync(popup);
    co_await CloseAsync(popup);
    co_return result;
  }

  bool IsOpen(const Handle<IPopup>& popup) const { return popup && _coverables.Tracker().IsActive(popup); }
  bool AnyOpen() const { return _coverables.Tracker().AnyActive(); }
  /// Completes once no popup is open: at once when none is.
  Task<> WhenNoneOpen() const {
    return WaitUntil([this] { return !AnyOpen(); });
  }

  /// Raised as a popup begins to open in front of the others, for what it covers that is not a popup.
  Event<IPopup&> OnOpening;

 private:
  IAppLogger& _logger;
  Coverables _coverables;
};

}  // namespace Tamsel
