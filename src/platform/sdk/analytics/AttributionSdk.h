// The install-attribution service: ties an installation, its events and its ad revenue together.
#pragma once

#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose = 1, Info = 3 };

struct AttributionConfig {
  std::string AppToken;
  AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel LogLevel = AttributionLogLevel::Verbose;
  bool SendInBackground = false;
  bool EventBuffering = false;
  bool LaunchDeferredDeepLink = false;
  std::string ExternalDeviceId;
};

struct AttributionEvent {
  /// The name that the service gave the event. It is no secret.
  std::string Token;
};

struct AttributionAdRevenue {
  std::string Source;
  double Revenue = 0;
  std::string Currency;
  std::string Network;
  std::string Unit;
  std::string Placement;
};

class AttributionSdk : JournaledSdk {
 public:
  static constexpr char kAdMediationSource[] = "ad_mediation_sdk";

  explicit AttributionSdk(SdkJournal& journal) : JournaledSdk(journal, "Attribution") {}

  void Start(const AttributionConfig& config);
  /// The service's id of this installation: empty unless it was started with an app token.
  const std::string& DeviceId() const { return _deviceId; }

  void AddSessionCallbackParameter(std::string_view key, const std::string& value) {
    Record("sessionParameter", key, {{"value", value}});
  }
  void TrackEvent(const AttributionEvent& event) { Record("event", event.Token); }
  void TrackAdRevenue(const AttributionAdRevenue& revenue);
  void SetPaused(bool paused) { Record(paused ? "pause" : "resume"); }

 private:
  std::string _deviceId;
};

}  // namespace Ostrel
