// Lets a flow that goes tap by tap wait for the player.
#pragma once

#include "platform/engine/widgets/Button.h"

namespace Tamsel {

/// The button is interactable only while it is waited for.
inline Task<> NextTap(Handle<Button> button) {
  const Signal<bool> tapped;
  const Subscription listening = button->OnClick.Subscribe([tapped] { tapped.Set(true); });
  button->SetInteractable(true);
  co_await tapped;
  button->SetInteractable(false);
}

}  // namespace Tamsel
