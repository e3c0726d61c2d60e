/*
 * Keeps an ad ready by answering the channel's notifications: a hidden ad or a failed show asks
 * for the next load at once, while a failed load is retried after a growing wait. Load, IsReady
 * and Show first pass their unit through ChooseUnit and go no further when it finds none.
 */
#include "core/ads/AdFormatLoader.h"

#include "platform/base/Strings.h"

namespace Tamsel {

void AdFormatLoader::Initialize() {
  using Unit = const std::string&;
  // Drops earlier subscriptions, so that a repeated call does not leave two handlers for one
  // notification.
  _notifications.Clear();
  _notifications += _channel.OnLoaded.Subscribe([this](Unit) { _loadRetryAttempt = 0; });
  _notifications += _channel.OnLoadFailed.Subscribe([this](Unit unit) { RetryLoad(unit).Detach(); });
  _notifications += _channel.OnDisplayFailed.Subscribe([this](Unit unit) { Load(unit); });
  _notifications += _channel.OnHidden.Subscribe([this](Unit unit, const AdInfo& info) {
    Load(unit);
    OnHidden(unit, info);
  });
  _notifications += _channel.OnRevenuePaid.Subscribe(std::cref(OnRevenuePaid));
  _notifications += _channel.OnReceivedReward.Subscribe(std::cref(OnReceivedReward));
}

bool AdFormatLoader::IsReady(const std::string& unit) const {
  const auto chosen = ChooseUnit(unit);
  return chosen && _channel.IsReady(*chosen);
}

void AdFormatLoader::Load(const std::string& unit) {
  if (const auto chosen = ChooseUnit(unit)) _channel.Load(*chosen);
}

void AdFormatLoader::Show(const std::string& unit) {
  const auto chosen = ChooseUnit(unit);
  if (!chosen) return;
  if (_channel.IsReady(*chosen)) {
    _channel.Show(*chosen);
  } else {
    _logger.Warn("{} ad is not ready.", _title);
  }
}

std::optional<std::string> AdFormatLoader::ChooseUnit(const std::string& unit) const {
  if (!unit.empty()) return unit;
  if (!_defaultUnit.empty()) return _defaultUnit;
  _logger.Error("No default {} ad unit ID set.", ToLower(_title));
  return std::nullopt;
}

// Takes the unit by value, since the detached task outlives the notification that names it.
Task<> AdFormatLoader::RetryLoad(std::string unit) {
  constexpr int kMaxDoublings = 6;
  ++_loadRetryAttempt;
  _logger.Warn("{0} ad failed to load. Retry attempt: {1}", _title, _loadRetryAttempt);
  // The wait doubles with each failure since the last successful load: 2, 4, 8 and so on, and 64
  // from the sixth on. One count serves all units.
  co_await IdleDelay(static_cast<float>(1 << std::min(kMaxDoublings, _loadRetryAttempt)));
  Load(unit);
}

}  // namespace Tamsel
