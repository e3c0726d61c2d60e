// Opens the popups that the level flows build from data.
#pragma once

#include "core/feedback/AudioName.h"
#include "play/popups/GeneralLayoutPopup.h"
#include "ui/UISystem.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

using LayoutData = GeneralLayoutPopup::PopupData;
using LayoutIcon = GeneralLayoutPopupInfoIcon;

inline constexpr char kInfiniteLivesFooter[] = R"(<sprite="PopupAtlas" index=10> UPDATE_INFINITE_LIVES)";

/// Blocks touches at once, but shows only when the wait is long.
Task<Handle<IPopup>> ShowLoadingPopup(UISystem* ui);
/// Hides all that is behind it.
Task<Handle<IPopup>> ShowOpaqueLoadingPopup(UISystem* ui);
Task<> HideLoadingPopup(UISystem* ui, Handle<IPopup> loadingPopup);
/// Waits for `work` behind the loading popup, which closes whether or not it fails.
Task<> BehindLoadingPopup(UISystem* ui, Task<> work);

Handle<GeneralLayoutPopup> CreateLayoutPopup(UISystem& ui, LayoutData data);
/// True for the popup's action. `sound` plays, with a vibration, once it is open.
Task<bool> AskLayoutPopup(UISystem* ui, LayoutData data, std::optional<AudioName> sound = std::nullopt);

struct Message {
  std::string Header;
  std::string Information;
  std::string Button;
  /// From the general popup's icon list; without one the mascot stands in.
  std::string Icon = {};
};
/// True when the player answered with the button, and did not just close it.
Task<bool> ShowMessage(UISystem* ui, Message message);
/// Ends when the player has read that the network failed.
Task<> ShowConnectionLost(UISystem* ui);

}  // namespace Tamsel
