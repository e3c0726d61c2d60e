/*
 * Asks the store for a review ticket, keeps it in `_playReviewInfo` and launches the prompt with
 * it. The launch is started only after the request has succeeded.
 */
#include "core/store/InAppReviewSystem.h"

namespace Ostrel {

Task<> InAppReviewSystem::TriggerNativeInAppReview() {
  if (co_await PreLoadAndroidNativePopupAsync()) {
    ShowInAppReviewAndroid().Detach();
  } else {
    _logger.Error("Failed to pre load native in app popup");
  }
}

Task<bool> InAppReviewSystem::PreLoadAndroidNativePopupAsync() {
  _logger.Debug("Started preloading native popup");
  const ReviewRequest request = co_await _store.RequestReviewFlow();
  if (request.Error != StoreError::NoError) {
    _logger.Error("ShowInAppReview Error: {}", NameOf(request.Error));
    co_return false;
  }
  _playReviewInfo = request.Ticket;
  co_return true;
}

Task<> InAppReviewSystem::ShowInAppReviewAndroid() {
  if (!_playReviewInfo) {
    _logger.Error("Failed to load native popup..\nInfo is null");
    co_return;
  }
  const StoreError error = co_await _store.LaunchReviewFlow(*_playReviewInfo);
  // The ticket is dropped whether or not the launch worked, so it serves one prompt and the next
  // has to request its own.
  _playReviewInfo.reset();
  if (error != StoreError::NoError) {
    _logger.Error("ShowInAppReview Error2: {}", NameOf(error));
  } else {
    _logger.Debug("ShowInAppReview Done");
  }
}

}  // namespace Ostrel
