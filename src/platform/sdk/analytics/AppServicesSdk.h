// The app-services suite: analytics, crash reports and the push token.
#pragma once

#include "platform/base/Task.h"
#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

// Calls that report something become journal entries at once, while the two questions are answered
// from `Conditions` a frame later.
class AppServicesSdk : JournaledSdk {
 public:
  static constexpr char kEventLogin[] = "login";
  static constexpr char kEventSignUp[] = "sign_up";
  static constexpr char kEventLevelStart[] = "level_start";
  static constexpr char kEventTutorialBegin[] = "tutorial_begin";
  static constexpr char kEventTutorialComplete[] = "tutorial_complete";
  static constexpr char kEventAdImpression[] = "ad_impression";
  static constexpr char kAvailable[] = "Available";

  /// What the device answers.
  struct Device {
    // Starts as `kAvailable`, so the dependency check gives that answer until another status is
    // set.
    std::string DependencyStatus = kAvailable;
    /// Empty on a device that receives no push messages.
    std::string PushToken;
  };

  explicit AppServicesSdk(SdkJournal& journal) : JournaledSdk(journal, "AppServices") {}

  // The status is read after the wait, so a change made meanwhile counts, and this object must
  // outlive the task.
  Task<std::string> CheckDependenciesAsync() const {
    co_await NextFrame();
    co_return Conditions.DependencyStatus;
  }
  Task<std::string> GetPushTokenAsync() const {
    co_await NextFrame();
    co_return Conditions.PushToken;
  }

  void LogEvent(std::string_view name, const PropertyMap& parameters) { Record("event", name, parameters); }
  void SetUserId(std::string_view userId) { Record("user", userId); }
  // The property's name becomes the entry's name: ("tier", "gold") is written as name "tier" with
  // the fields {"value": "gold"}.
  void SetUserProperty(std::string_view name, const std::string& value) {
    Record("userProperty", name, {{"value", value}});
  }

  // Separate from `SetUserId`: neither call records the entry of the other.
  void SetCrashUserId(std::string_view userId) { Record("crashUser", userId); }
  void RecordNonFatal(std::string_view description) { Record("crashReport", description); }
  void AddCrashLog(std::string_view text) { Record("crashLog", text); }

  Device Conditions;
};

}  // namespace Ostrel
