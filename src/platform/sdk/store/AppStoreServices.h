// The app store's in-app update and review flows.
#pragma once

#include "platform/base/Task.h"
#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

enum class StoreError {
  NoError,
  ErrorApiNotAvailable,
  ErrorUserCanceled,
  ErrorRequestingFlow,
  ErrorLaunchingFlow
};
std::string_view NameOf(StoreError error);

enum class UpdateAvailability {
  Unknown,
  UpdateNotAvailable,
  UpdateAvailable,
  DeveloperTriggeredUpdateInProgress
};

struct AppUpdateInfo {
  StoreError Error = StoreError::NoError;
  UpdateAvailability Availability = UpdateAvailability::UpdateNotAvailable;
};

/// Allows one launch of the review flow.
struct ReviewTicket {
  int Number = 0;
};

struct ReviewRequest {
  StoreError Error = StoreError::NoError;
  ReviewTicket Ticket;
};

class AppStoreServices : JournaledSdk {
 public:
  /// What the store answers.
  struct Store {
    AppUpdateInfo UpdateInfo;
    StoreError UpdateError = StoreError::ErrorUserCanceled;
    StoreError ReviewRequestError = StoreError::NoError;
    StoreError ReviewLaunchError = StoreError::NoError;
  };

  explicit AppStoreServices(SdkJournal& journal) : JournaledSdk(journal, "AppStore") {}

  Task<AppUpdateInfo> GetAppUpdateInfo();
  /// An update that succeeds restarts the app, so this only ever ends with the reason why it did not.
  Task<StoreError> StartImmediateUpdate();

  Task<ReviewRequest> RequestReviewFlow();
  Task<StoreError> LaunchReviewFlow(ReviewTicket ticket);

  Store Conditions;

 private:
  int _ticketsIssued = 0;
};

}  // namespace Ostrel
