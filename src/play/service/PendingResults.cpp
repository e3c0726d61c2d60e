#include "play/service/PendingResults.h"

#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {

namespace {

constexpr char kStorageKey[] = "pending-results";

}  // namespace

OSTREL_DEFINE_JSON(PendingLevelResult, SessionId, Level, Round, Progression, Collected, Score, Coins, Events,
                   RequestId, Confirmed);

std::vector<StatChange> PendingLevelResult::StatChanges() const {
  std::vector<StatChange> changes = Progression;
  for (const auto& [kind, count] : Collected)
    changes.push_back({kind + "_collected", count, StatOperator::Delta});
  return changes;
}

PendingResults::PendingResults(IAppLogger& logger) {
  const std::string stored = Preferences().GetString(kStorageKey);
  if (stored.empty()) return;
  try {
    _results = Json::parse(stored).get<std::vector<PendingLevelResult>>();
  } catch (const std::exception& error) {
    logger.Error("Failed to read the results of won levels that are still to be sent, error: {0}",
                 error.what());
    Preferences().DeleteKey(kStorageKey);
  }
}

const PendingLevelResult* PendingResults::Find(const std::string& sessionId) const {
  const auto found = std::ranges::find(_results, sessionId, &PendingLevelResult::SessionId);
  return found == _results.end() ? nullptr : &*found;
}

void PendingResults::Keep(PendingLevelResult result) {
  const auto found = std::ranges::find(_results, result.SessionId, &PendingLevelResult::SessionId);
  if (found == _results.end()) {
    _results.push_back(std::move(result));
  } else {
    *found = std::move(result);
  }
  Store();
}

void PendingResults::Confirm(const std::string& sessionId, const std::string& write) {
  const auto found = std::ranges::find(_results, sessionId, &PendingLevelResult::SessionId);
  if (found == _results.end()) return;
  found->Confirmed.insert(write);
  const bool complete =
      std::ranges::all_of(std::initializer_list<const char*>{kScore, kStats, kCoins, kEvents},
                          [&](const char* name) { return found->Confirmed.contains(name); });
  if (complete) _results.erase(found);
  Store();
}

void PendingResults::Store() const {
  if (_results.empty()) {
    Preferences().DeleteKey(kStorageKey);
  } else {
    // One line of the journal, so that a kill leaves the old list or the new.
    Preferences().SetString(kStorageKey, Json(_results).dump());
  }
  // And a power cut too, soon after.
  Preferences().Save();
}

}  // namespace Tamsel
