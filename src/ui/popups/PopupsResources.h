// The templates of the popups that flows open through `UISystem::InstantiatePopup`.
#pragma once

#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel {

// Gives each popup template's path a name, so that callers do not spell out strings. A mistyped
// constant fails to compile, whereas a mistyped path compiles, so a path here must change together
// with the template it names. The views point at string literals, which live as long as the
// program, so they can be copied and kept freely.
struct PopupsResources {
  using Template = std::string_view;

  // This constant and the next two end in "Template", but their paths do not.
  static constexpr Template GeneralPopupTemplate = "popups/GeneralPopup";
  static constexpr Template ChangeUsernamePopupTemplate = "popups/ChangeUsernamePopup";
  static constexpr Template LoadingPopupTemplate = "popups/LoadingPopup";
  static constexpr Template ShopPopup = "popups/ShopPopup";
  static constexpr Template ConnectionLostPopup = "popups/ConnectionLostPopup";
  static constexpr Template ZizazAvaruEventInfoPopup = "popups/ZizazAvaruEventInfoPopup";
  static constexpr Template EventRewardsClaimPopup = "popups/EventRewardsClaimPopup";
  static constexpr Template GeneralLayoutPopup = "popups/GeneralLayoutPopup";
  static constexpr Template SuperNovaStreakPopup = "popups/SuperNovaStreakPopup";
  static constexpr Template EventRewardsPopup = "popups/EventRewardsPopup";
  static constexpr Template PiggyPartyEventInfoPopup = "popups/PiggyPartyEventInfoPopup";
  static constexpr Template PPEventClaimRewardsPopup = "popups/PPEventClaimRewardsPopup";
  static constexpr Template VovidiVareruzInfoPopup = "popups/VovidiVareruzInfoPopup";
  static constexpr Template VovidiVareruzClaimPopup = "popups/VovidiVareruzClaimPopup";
  static constexpr Template JoinVovidiVareruzPopup = "popups/JoinVovidiVareruzPopup";
  static constexpr Template JellyQuestEventInfoPopup = "popups/JellyQuestEventInfoPopup";
  static constexpr Template JellyQuestEventActivityPopup = "popups/JellyQuestEventActivityPopup";
  // This name and the next begin with a small letter while their paths have a capital, so a path
  // cannot be derived from its constant's name.
  static constexpr Template jellyQuestEventEnrollPopup = "popups/JellyQuestEventEnrollPopup";
  static constexpr Template jellyQuestEventRewardsPopup = "popups/JellyQuestEventRewardsPopup";
  static constexpr Template PreLevelBoosterPopup = "popups/PreLevelBoosterPopup";
  static constexpr Template JellyPassPopup = "popups/JellyPassPopup";
};

}  // namespace Tamsel
