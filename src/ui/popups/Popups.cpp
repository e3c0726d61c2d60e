/*
 * Drives a popup through the stack: the unhandled variants do the work and let errors out, while
 * OpenAsync and CloseAsync catch them and fall back to closing without animation. The cover
 * notices are wrapped around the popup's own Open and Close.
 */
#include "ui/popups/Popups.h"

namespace Tamsel {

namespace {
void RequirePopup(const Handle<IPopup>& popup) {
  if (popup == Handle<IPopup>()) throw ArgumentError("Popup cannot be null.");
}
}  // namespace

Task<> Popups::OpenAsync(Handle<IPopup> popup, bool animate) {
  const auto error = co_await ErrorOf(OpenUnhandledAsync(popup, animate));
  if (!error || !popup) co_return;
  _logger.Warn("A popup failed to open: {0}", Describe(error));
  co_await CloseAsync(popup, false, PopupCloseReason::Exception);
}

Task<> Popups::OpenUnhandledAsync(Handle<IPopup> popup, bool animate) {
  RequirePopup(popup);
  // Opening twice only warns, as the tracker would throw on a duplicate.
  if (IsOpen(popup)) {
    _logger.Warn("Cannot open a popup while it is already active in the coverables stack.");
    co_return;
  }
  _coverables.HandleBeforeOpen(*popup);
  OnOpening(*popup);
  co_await popup->Open(animate);
  _coverables.HandleAfterOpen();
}

Task<> Popups::CloseAsync(Handle<IPopup> popup, bool animate, PopupCloseReason reason) {
  // The retry passes false for animate, so it happens at most once and a second error ends here.
  if (co_await ErrorOf(CloseUnhandledAsync(popup, animate, reason)) && animate) {
    co_await CloseAsync(popup, false, PopupCloseReason::Exception);
  }
}

Task<> Popups::CloseUnhandledAsync(Handle<IPopup> popup, bool animate, PopupCloseReason reason) {
  RequirePopup(popup);
  if (!_coverables.Tracker().IsActive(popup)) {
    _logger.Warn("Tried closing a popup that wasn't active.");
    co_return;
  }
  _coverables.HandleBeforeClose(popup);
  // A popup already destroyed cannot close itself, but its entry must still leave the stack.
  if (popup) co_await popup->Close(animate, reason);
  _coverables.HandleAfterClose(popup);
}

}  // namespace Tamsel
