/*
 * Drives the update and review systems against a simulated store whose answers are set through its
 * Conditions before each call. Results are read from the link the engine is asked to open, the
 * error log and the SDK journal. LinkOpenedWith builds a new update system each time, so a changed
 * flag or condition takes effect on the next call.
 */
#include <gmock/gmock.h>

#include "core/store/AppUpdateSystem.h"
#include "core/store/InAppReviewSystem.h"
#include "platform/engine/AppEnvironment.h"
#include "support/JournalLines.h"
#include "support/TestBackend.h"
#include "support/TestEngine.h"

namespace Tamsel {
namespace {

using namespace testing;

constexpr char kDefaultLink[] = "https://example.com/default";

struct AppStoreTest : Test, TestEngine {
  /// The link that an update opens, given that flag.
  std::string LinkOpenedWith(const std::string& flag) {
    // Links are appended, so opening two of them would give a joined text and fail the comparison.
    std::string opened;
    const auto listening =
        engine.Environment().OnOpenUrl.Subscribe([&](const std::string& url) { opened += url; });
    backend.admin.SetFlag("AppStoreLinks", flag);
    // Both defaults are the same link, so the tests need not care which one is picked.
    AppUpdateSystem updates(log, backend.liveOps, store, {kDefaultLink, kDefaultLink});
    Await(updates.InitializeAsync());
    // Drops what initialisation logged, for example about a broken flag, so that just the errors
    // of the update remain.
    log.errors.clear();
    Await(updates.UpdateAsync());
    return opened;
  }

  SdkJournal journal{dataDir.Path()};
  AppStoreServices store{journal};
  TestBackend backend{*this};
};

TEST_F(AppStoreTest, OnlyASafeLinkFromTheFlagReplacesTheDefault) {
  EXPECT_EQ(LinkOpenedWith(R"({"AndroidStoreURL": "market://details?id=x"})"), "market://details?id=x");
  // Another scheme, a value of the wrong type, a missing key and unreadable JSON must all lead
  // back to the default.
  for (const char* flag :
       {R"({"AndroidStoreURL": "file:///etc/passwd"})", R"({"AndroidStoreURL": 5})", "{}", "[", ""}) {
    EXPECT_EQ(LinkOpenedWith(flag), kDefaultLink) << flag;
  }
}

TEST_F(AppStoreTest, AnUpdateThatFailsEndsOnTheStorePage) {
  store.Conditions.UpdateInfo.Availability = UpdateAvailability::UpdateAvailable;
  EXPECT_EQ(LinkOpenedWith("{}"), kDefaultLink);
  EXPECT_THAT(log.errors, ElementsAre("Update failed. Error code: ErrorUserCanceled"));
  // Here the query for update information fails, a step earlier than the cancelled update above;
  // both end on the store page, with different errors.
  store.Conditions.UpdateInfo.Error = StoreError::ErrorApiNotAvailable;
  EXPECT_EQ(LinkOpenedWith("{}"), kDefaultLink);
  EXPECT_THAT(log.errors, ElementsAre("App update info operation failed. Error code: ErrorApiNotAvailable"));
}

TEST_F(AppStoreTest, TheReviewPromptIsLaunchedOnlyWithATicket) {
  InAppReviewSystem review(log, store);
  Await(review.TriggerNativeInAppReview());
  // The second request is refused, so the journal must still show the one launch from the first.
  store.Conditions.ReviewRequestError = StoreError::ErrorRequestingFlow;
  Await(review.TriggerNativeInAppReview());
  EXPECT_THAT(JournalLines(dataDir.Path(), "AppStore launchReview"), SizeIs(1));
  EXPECT_THAT(log.errors, ElementsAre("ShowInAppReview Error: ErrorRequestingFlow",
                                      "Failed to pre load native in app popup"));
}

}  // namespace
}  // namespace Tamsel
