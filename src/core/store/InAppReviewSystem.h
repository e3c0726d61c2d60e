// Shows the app store's own review prompt.
#pragma once

#include "core/InitializableSystem.h"
#include "platform/base/Log.h"
#include "platform/sdk/store/AppStoreServices.h"

namespace Ostrel {

class InAppReviewSystem : public InitializableSystem {
 public:
  InAppReviewSystem(IAppLogger& logger, AppStoreServices& store)
      : InitializableSystem("InAppReviewSystem"), _logger(logger), _store(store) {}

  /// Ends when the prompt has been launched, not when the player has answered it.
  Task<> TriggerNativeInAppReview();

 private:
  Task<bool> PreLoadAndroidNativePopupAsync();
  Task<> ShowInAppReviewAndroid();

  IAppLogger& _logger;
  AppStoreServices& _store;
  std::optional<ReviewTicket> _playReviewInfo;
};

}  // namespace Ostrel
