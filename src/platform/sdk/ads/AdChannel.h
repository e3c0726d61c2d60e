// The ads of one format, by ad unit. No ad network is attached, so a shown ad ends on the next frame.
#pragma once

#include <set>

#include "platform/base/Event.h"
#include "platform/base/Task.h"
#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

struct AdInfo {
  std::string AdFormat;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  /// In US dollars.
  double Revenue = 0;
  std::string Placement;
};

struct AdReward {
  std::string Label;
  int Amount = 0;
};

class AdChannel : JournaledSdk {
 public:
  /// What the network answers.
  struct Network {
    bool HasAds = true;
    bool CanDisplay = true;
    double Revenue = 0;
  };

  /// A format with a `reward` grants it for every ad watched.
  AdChannel(SdkJournal& journal, std::string format, std::optional<AdReward> reward = std::nullopt)
      : JournaledSdk(journal, "AdMediation"), _format(std::move(format)), _reward(std::move(reward)) {}

  void Load(const std::string& unit) { LoadAsync(unit).Detach(); }
  bool IsReady(const std::string& unit) const { return _readyUnits.contains(unit); }
  void Show(const std::string& unit) { ShowAsync(unit).Detach(); }

  // Each notification names the ad unit first.
  Event<const std::string&> OnLoaded;
  Event<const std::string&> OnLoadFailed;
  Event<const std::string&> OnDisplayFailed;
  Event<const std::string&, const AdInfo&> OnRevenuePaid;
  Event<const std::string&, const AdReward&, const AdInfo&> OnReceivedReward;
  Event<const std::string&, const AdInfo&> OnHidden;

  Network Conditions;

 private:
  Task<> LoadAsync(std::string unit);
  Task<> ShowAsync(std::string unit);

  std::string _format;
  std::optional<AdReward> _reward;
  std::set<std::string> _readyUnits;
};

}  // namespace Ostrel
