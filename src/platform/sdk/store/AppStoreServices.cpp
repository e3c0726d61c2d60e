/*
 * Records each request to the store, waits a frame and answers with what `Conditions` holds by
 * then.
 */
#include "platform/sdk/store/AppStoreServices.h"

#include <array>

namespace Ostrel {

std::string_view NameOf(StoreError error) {
  // In the order of `StoreError`, whose value is the index: ErrorUserCanceled is 2. A value beyond
  // the list makes `at` throw.
  static constexpr std::array kNames = {"NoError", "ErrorApiNotAvailable", "ErrorUserCanceled",
                                        "ErrorRequestingFlow", "ErrorLaunchingFlow"};
  return kNames.at(static_cast<size_t>(error));
}

Task<AppUpdateInfo> AppStoreServices::GetAppUpdateInfo() {
  Record("updateInfo");
  co_await NextFrame();
  co_return Conditions.UpdateInfo;
}

Task<StoreError> AppStoreServices::StartImmediateUpdate() {
  Record("startUpdate");
  co_await NextFrame();
  co_return Conditions.UpdateError;
}

Task<ReviewRequest> AppStoreServices::RequestReviewFlow() {
  Record("requestReview");
  co_await NextFrame();
  // The number goes up even when the request reports an error. The first ticket is 1, which sets
  // it apart from a default ticket's 0.
  co_return ReviewRequest{Conditions.ReviewRequestError, {++_ticketsIssued}};
}

Task<StoreError> AppStoreServices::LaunchReviewFlow(ReviewTicket ticket) {
  Record("launchReview", "", {{"ticket", ticket.Number}});
  co_await NextFrame();
  co_return Conditions.ReviewLaunchError;
}

}  // namespace Ostrel
