/*
 * Keeps the booster counts that a level shows while the uses travel to the backend in batches. A
 * use lowers its count, joins the open batch in `_unsent` and is written to the reserved file;
 * ConsumeBoosters closes that batch and hands it to Send. A batch that may still go through later
 * moves to `_lost` and is sent again under the same request id. The counts are rebuilt from the
 * inventory, less the open and lost batches, but not while a send is under way.
 */
#include "play/service/BoosterStock.h"

#include "core/analytics/CustomAnalyticsSystem.h"
#include "platform/backend/BackendErrors.h"
#include "platform/backend/records/StatRecord.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/ConnectivityMonitor.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/service/ResultQueue.h"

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
  // Until the last running send ends, the counts stay as Use left them. Send lowers the counter
  // before it calls Recount, so with two sends under way the first to end changes nothing here and
  // the second rebuilds the counts.
  if (_syncsUnderWay > 0) return;
  _counts = Owned(_context.Mode.Rules().BoosterCategory);
  const auto take = [this](const BoosterCounts& taken) {
    // An inventory of 5 with 2 uses unsent and 1 lost gives 5 - 2 - 1 = 2; an inventory of 1 with
    // 2 unsent stops at 0.
    for (const auto& [id, uses] : taken) _counts[id] = std::max<int64_t>(0, _counts[id] - uses);
  };
  take(_unsent.Uses);
  for (const auto& [requestId, uses] : _lost) take(uses);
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
  // A tutorial's free use and a use at count 0 have been reported by now, but are neither counted
  // nor sent. The index adds a missing id with count 0, which Holds still takes as not held.
  if (_context.Tutorials().IsCurrentTutorialBoosterTutorial() || _counts[boosterName] <= 0) return;
  ++_unsent.Uses[boosterName];
  KeepUnsent();
  // The use that empties a count sends the open batch at once, with the uses of other boosters in
  // it.
  if (--_counts[boosterName] == 0) ConsumeBoosters().Detach();
}

void BoosterStock::KeepUnsent() {
  if (_unsent.RequestId.empty())
    _unsent.RequestId = GetSystem<GameServerService>().Client().NewLastingRequestId();
  _reservedFile.Change([this](LevelReservedFileContents& contents) {
    // A batch has one entry, replaced as it grows: two uses of one booster leave a single entry of
    // 2, not an entry of 1 beside it, which would take 3 when sent.
    const auto kept = std::ranges::find(contents.Boosters, _unsent.RequestId, &KeptBoosterUses::RequestId);
    if (kept == contents.Boosters.end()) {
      contents.Boosters.push_back(_unsent);
    } else {
      *kept = _unsent;
    }
  });
}

Task<> BoosterStock::ConsumeBoosters() {
  // The exchange clears the request id too, so the next use opens a new batch instead of adding to
  // one that is being sent.
  if (!_unsent.Uses.empty()) SendAfterTheOthers(std::exchange(_unsent, {}));
  // Those that the line lost go again with them, as they would when the line comes back.
  for (const auto& [requestId, uses] : _lost) {
    if (!_sending.contains(requestId)) SendAfterTheOthers({requestId, uses});
  }
  return _syncs;
}

void BoosterStock::SendKeptUses() {
  const auto sendKept = [this] {
    const auto contents = _reservedFile.Read();
    if (!contents) return;
    for (const KeptBoosterUses& uses : contents->Boosters) {
      // Those of the level under way go out at its end, with any that follow.
      if (!_sending.contains(uses.RequestId) && uses.RequestId != _unsent.RequestId) SendAfterTheOthers(uses);
    }
  };
  sendKept();
  const SystemsContainer* systems = SystemsContainer::Current();
  ConnectivityMonitor* monitor = systems ? systems->Connectivity() : nullptr;
  if (!monitor) return;
  _connectivity = monitor->OnConnectivityChanged.Subscribe([sendKept](bool online) {
    if (online) sendKept();
  });
}

void BoosterStock::SendAfterTheOthers(KeptBoosterUses uses) {
  _syncs = WhenAll({_syncs, Send(std::move(uses))});
}

Task<> BoosterStock::Send(KeptBoosterUses kept) {
  ++_syncsUnderWay;
  _sending.insert(kept.RequestId);
  // Under its lasting id, so that uses which reached the backend before a kill or a lost answer are not taken
  // again when they are sent again.
  InventoryService* inventory = &_context.Inventory;
  const auto failure = co_await SendUnder(
      kept.RequestId, &_context.Logger, "consume booster",
      [inventory, uses = kept.Uses] { return Task<>(inventory->ConsumeItemsAsync(uses)); });
  --_syncsUnderWay;
  _sending.erase(kept.RequestId);
  // The level's reserved file keeps them, and the line's return or the next launch sends them again.
  if (MayGoThroughLater(failure)) {
    _lost[kept.RequestId] = kept.Uses;
    Recount();
    co_return;
  }
  // The batch must leave `_lost` before Recount, which would otherwise subtract its uses from the
  // new inventory count once more.
  _lost.erase(kept.RequestId);
  _reservedFile.Change([&](LevelReservedFileContents& contents) {
    std::erase_if(contents.Boosters,
                  [&](const KeptBoosterUses& uses) { return uses.RequestId == kept.RequestId; });
  });
  Recount();

  std::vector<StatChange> changes;
  // Two uses of one id become a single change that adds 2 to its "_used" stat. A batch that went
  // to `_lost` has returned before this, so its resend does not count it twice.
  for (const auto& [id, count] : kept.Uses) changes.push_back({id + "_used", count, StatOperator::Delta});
  _context.UpdateStats(std::move(changes)).Detach();
  // Lost, it leaves a few ids on the backend and changes nothing else.
  const auto error = co_await ErrorOf(GetSystem<GameServerService>().Client().ReleaseAsync(kept.RequestId));
  if (error) _context.Logger.Warn("Could not release the ids of used boosters: {0}", Describe(error));
}

}  // namespace Tamsel
