#include "play/service/BoosterStock.h"

#include "core/analytics/CustomAnalyticsSystem.h"
#include "platform/backend/records/StatRecord.h"
#include "platform/backend/services/InventoryService.h"

namespace Tamsel {

void BoosterStock::FollowInventory() {
  _inventoryChanges = _context.Inventory.Subscribe([this](InventoryService&) { Recount(); });
}

BoosterCounts BoosterStock::Owned(std::string_view category) const {
  BoosterCounts owned;
  for (const InventoryItemRecord& item : _context.Inventory.Items()) {
    if (item.Category == category) owned[item.Id] = item.Count;
  }
  return owned;
}

void BoosterStock::Recount() {
  if (_syncsUnderWay > 0) return;
  _counts = Owned(_context.Mode.Rules().BoosterCategory);
  for (const auto& [id, uses] : _unsent) _counts[id] = std::max<int64_t>(0, _counts[id] - uses);
}

BoostersStatus BoosterStock::Status() const {
  BoostersStatus status;
  for (const auto& [boosterId, tutorialId] : _context.Mode.Rules().Unlocks)
    status[boosterId] = _context.IsUnlockedBy(tutorialId);
  return status;
}

bool BoosterStock::Holds(Booster booster) const { return Holds(std::string(BoosterName(booster))); }

bool BoosterStock::Holds(const std::string& boosterName) const {
  const auto count = _counts.find(boosterName);
  return count != _counts.end() && count->second > 0;
}

bool BoosterStock::HoldsUnlocked() const {
  for (const auto& [boosterName, unlocked] : Status()) {
    if (unlocked && Holds(boosterName)) return true;
  }
  return false;
}

void BoosterStock::ReportUse(const std::string& boosterName) const {
  const CurrentLevelInfo& info = _context.Info;
  _context.Analytics.BoosterUsed(
      info.CurrentLevelId, info.CurrentRound, boosterName, info.CurrentLevelVariant, info.CurrentLevelAttempt,
      _context.Tutorials().IsCurrentTutorialBoosterTutorial(), info.UniqueLevelId, _context.LevelVersion());
}

void BoosterStock::Use(const std::string& boosterName) {
  ReportUse(boosterName);
  if (_context.Tutorials().IsCurrentTutorialBoosterTutorial() || _counts[boosterName] <= 0) return;
  ++_unsent[boosterName];
  if (--_counts[boosterName] == 0) ConsumeBoosters().Detach();
}

Task<> BoosterStock::ConsumeBoosters() {
  if (!_unsent.empty()) _syncs = WhenAll({_syncs, Send(std::exchange(_unsent, {}))});
  return _syncs;
}

Task<> BoosterStock::Send(BoosterCounts uses) {
  ++_syncsUnderWay;
  co_await _context.ConsumeItems("consume booster", uses);
  --_syncsUnderWay;
  Recount();

  std::vector<StatChange> changes;
  for (const auto& [id, count] : uses) changes.push_back({id + "_used", count, StatOperator::Delta});
  _context.UpdateStats(std::move(changes)).Detach();
}

}  // namespace Tamsel
