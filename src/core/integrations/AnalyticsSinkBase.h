// Base of a service that takes analytics: the standard events, each ignored unless the sink overrides it.
// Every operation has reached its SDK by the time it returns.
#pragma once

#include "core/InitializableSystem.h"
#include "platform/backend/system/SinkGroups.h"
#include "platform/sdk/PropertyMap.h"

namespace Ostrel {

struct SinkAd {
  std::string Id;
  std::string Placement;
  std::string Network;
};

struct SinkLevel {
  int Level = 0;
  int AttemptNum = 0;
  std::string Type;
  bool IsTutorial = false;
  std::string Variant;
  int Moves = 0;
  std::string LevelSessionId;
};

class AnalyticsSinkBase : public InitializableSystem, public IAnalyticsSink {
 public:
  using Text = const std::string&;

  virtual Task<> LogEventAsync(Text eventName, const PropertyMap& properties) = 0;
  virtual Task<> SetUserPropertyAsync(Text /*propertyName*/, Text /*value*/) { return {}; }

  // Every event that a sink takes is kept, though the game sends only some of them to sinks.
  virtual Task<> AppLaunchAsync(const PropertyMap& /*currencies*/) { return {}; }
  virtual Task<> AppClosedAsync(const PropertyMap& /*currencies*/) { return {}; }
  virtual Task<> GameplayDurationAsync(int /*duration*/, int /*sessionCount*/) { return {}; }
  virtual Task<> ScreenViewedAsync(Text /*screenName*/, Text /*screenBefore*/) { return {}; }
  virtual Task<> SdkInitializationAsync(Text /*name*/, Text /*result*/, int /*duration*/) { return {}; }
  virtual Task<> SignUpAsync(Text /*method*/) { return {}; }

  virtual Task<> BannerShownAsync(const SinkAd&) { return {}; }
  virtual Task<> InterstitialShownAsync(const SinkAd&, int /*level*/) { return {}; }
  virtual Task<> RewardedVideoShownAsync(const SinkAd&, int /*level*/) { return {}; }

  virtual Task<> LevelStartAsync(const SinkLevel&) { return {}; }
  virtual Task<> LevelCompleteAsync(const SinkLevel&, int /*score*/, const PropertyMap& /*reward*/) {
    return {};
  }
  virtual Task<> LevelFailAsync(const SinkLevel&, int /*score*/) { return {}; }
  virtual Task<> LevelAbandonAsync(const SinkLevel&) { return {}; }
  virtual Task<> LevelRestartAsync(const SinkLevel&) { return {}; }
  virtual Task<> PowerUpUsedAsync(const SinkLevel&, Text /*name*/) { return {}; }

  virtual Task<> TutorialBeginAsync(Text /*id*/) { return {}; }
  virtual Task<> TutorialStepCompletedAsync(Text /*id*/, Text /*stepId*/) { return {}; }
  virtual Task<> TutorialEndAsync(Text /*id*/) { return {}; }

 protected:
  using InitializableSystem::InitializableSystem;
};

}  // namespace Ostrel
