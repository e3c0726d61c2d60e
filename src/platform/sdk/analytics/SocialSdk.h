// The social network's SDK, which is only told that the app was opened.
#pragma once

#include "platform/base/Task.h"
#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

class SocialSdk : JournaledSdk {
 public:
  /// What the device answers.
  struct Device {
    bool CanInitialize = true;
  };

  explicit SocialSdk(SdkJournal& journal) : JournaledSdk(journal, "Social") {}

  /// `IsInitialized` tells afterwards whether it worked.
  Task<> InitializeAsync() {
    Record("initialize");
    co_await NextFrame();
    _initialized = Conditions.CanInitialize;
  }
  bool IsInitialized() const { return _initialized; }
  void ActivateApp() { Record("activate"); }

  Device Conditions;

 private:
  bool _initialized = false;
};

}  // namespace Ostrel
