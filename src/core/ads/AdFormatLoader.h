// Loads and shows the ads of one format, and keeps one loaded: after a close, a failed show or a failed load.
#pragma once

#include "platform/base/Log.h"
#include "platform/sdk/ads/AdChannel.h"

namespace Tamsel {

/// An empty unit stands for the default unit.
class AdFormatLoader {
 public:
  /// `title` names the format at the start of a log line.
  AdFormatLoader(IAppLogger& logger, AdChannel& channel, std::string title)
      : _logger(logger), _channel(channel), _title(std::move(title)) {}

  /// Starts to follow the SDK's notifications.
  void Initialize();
  void SetDefaultUnit(std::string unit) { _defaultUnit = std::move(unit); }

  bool IsReady(const std::string& unit = "") const;
  void Load(const std::string& unit = "");
  void Show(const std::string& unit = "");

  Event<const std::string&, const AdInfo&> OnHidden;
  Event<const std::string&, const AdInfo&> OnRevenuePaid;
  Event<const std::string&, const AdReward&, const AdInfo&> OnReceivedReward;

 private:
  std::optional<std::string> ChooseUnit(const std::string& unit) const;
  Task<> RetryLoad(std::string unit);

  IAppLogger& _logger;
  AdChannel& _channel;
  std::string _title;
  std::string _defaultUnit;
  int _loadRetryAttempt = 0;
  Subscriptions _notifications;
};

}  // namespace Tamsel
