#include "play/service/PendingResults.h"

#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {

namespace {

constexpr char kStorageKey[] = "pending-results";

}  // namespace

OSTREL_DEFINE_JSON(PendingLevelResult, SessionId, Level, Round, Progression, Collected, Score, Coins, Events,
                   RequestId, Confirmed, Sends);

std::vector<StatChange> PendingLevelResult::StatChanges() const {
  std::vector<StatChange> changes = Progression;
  for (const auto& [kind, count] : Collected)
    changes.push_back({kind + "_collected", count, StatOperator::Delta});
  return changes;
}

bool PendingLevelResult::IsDone(const std::string& write) const {
  return Confirmed.contains(write) || (write == PendingResults::kCoins && Coins <= 0);
}

bool PendingLevelResult::IsComplete() const {
  return std::ranges::all_of(
      std::initializer_list<const char*>{PendingResults::kScore, PendingResults::kStats,
                                         PendingResults::kCoins, PendingResults::kEvents},
      [&](const char* write) { return IsDone(write); });
}

std::vector<PendingLevelResult> PendingResults::All() const {
  const std::string stored = Preferences().GetString(kStorageKey);
  if (stored.empty()) return {};
  try {
    return Json::parse(stored).get<std::vector<PendingLevelResult>>();
  } catch (const std::exception& error) {
    _logger.Error("Failed to read the results of won levels that are still to be sent, error: {0}",
                  error.what());
    Preferences().DeleteKey(kStorageKey);
    return {};
  }
}

std::optional<PendingLevelResult> PendingResults::Find(const std::string& sessionId) const {
  std::vector<PendingLevelResult> results = All();
  const auto found = std::ranges::find(results, sessionId, &PendingLevelResult::SessionId);
  return found == results.end() ? std::nullopt : std::optional(std::move(*found));
}

void PendingResults::Keep(PendingLevelResult result) const {
  std::vector<PendingLevelResult> results = All();
  const auto found = std::ranges::find(results, result.SessionId, &PendingLevelResult::SessionId);
  if (found == results.end()) {
    results.push_back(std::move(result));
  } else {
    *found = std::move(result);
  }
  Store(results);
}

void PendingResults::Confirm(const std::string& sessionId, const std::string& write) const {
  std::vector<PendingLevelResult> results = All();
  const auto found = std::ranges::find(results, sessionId, &PendingLevelResult::SessionId);
  if (found == results.end()) return;
  found->Confirmed.insert(write);
  if (found->IsComplete()) results.erase(found);
  Store(results);
}

void PendingResults::Forget(const std::string& sessionId) const {
  std::vector<PendingLevelResult> results = All();
  if (std::erase_if(results, [&](const auto& result) { return result.SessionId == sessionId; }))
    Store(results);
}

void PendingResults::Store(const std::vector<PendingLevelResult>& results) {
  if (results.empty()) {
    Preferences().DeleteKey(kStorageKey);
  } else {
    // One line of the journal, so that a kill leaves the old list or the new.
    Preferences().SetString(kStorageKey, Json(results).dump());
  }
  // And soon a power cut too.
  Preferences().Save();
}

}  // namespace Tamsel
