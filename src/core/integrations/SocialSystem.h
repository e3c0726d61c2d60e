// Starts the social network's SDK and reports the app as activated.
#pragma once

#include "core/InitializableSystem.h"
#include "core/integrations/DescribeSystem.h"
#include "platform/sdk/analytics/SocialSdk.h"

namespace Tamsel {

class SocialSystem : public InitializableSystem {
 public:
  explicit SocialSystem(SocialSdk& sdk) : InitializableSystem("SocialSystem"), _sdk(sdk) {}

  std::string ToString() const { return DescribeSystem(*this); }

 private:
  Task<> Initialize() override {
    // An SDK that is already running is not started a second time, but the app is still reported
    // as activated below.
    if (!_sdk.IsInitialized()) co_await _sdk.InitializeAsync();
    // The state is asked again because a finished await does not prove success. The throw leaves
    // the app unreported and this service uninitialised.
    if (!_sdk.IsInitialized()) throw InvalidOperationError("Failed to initialize social SDK.");
    _sdk.ActivateApp();
    MarkInitialized();
  }

  SocialSdk& _sdk;
};

}  // namespace Tamsel
