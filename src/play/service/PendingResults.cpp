#include "play/service/PendingResults.h"

#include <algorithm>

#include "core/Constants.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/storage/PreferencesStore.h"
#include "play/service/LevelReservedFile.h"

namespace Tamsel {

namespace {

constexpr char kStorageKey[] = "pending-results";

}  // namespace

// The level played goes under "Level", as the kept results on devices hold it.
const char* StoredKey(const PendingLevelResult& /*record*/, const char* field) {
  return std::string_view(field) == "LevelPlayed" ? "Level" : field;
}

OSTREL_DEFINE_JSON(PendingLevelResult, SessionId, LevelPlayed, Round, Progression, Collected, Score, Coins,
                   Events, RequestId, Confirmed, Sends, Sent, AsOneWin);

namespace {
/// None, once logged with its text, when it cannot be read.
std::optional<PendingLevelResult> Read(const Json& entry, IAppLogger& logger) {
  try {
    return entry.get<PendingLevelResult>();
  } catch (const std::exception& error) {
    logger.Error("Failed to read the result of a won level that is still to be sent, error: {0}, result: {1}",
                 error.what(), entry.dump(-1, ' ', false, Json::error_handler_t::replace));
    return std::nullopt;
  }
}

int64_t ValueOf(const std::vector<StatChange>& changes, std::string_view name) {
  const auto found = std::ranges::find(changes, name, &StatChange::Name);
  return found == changes.end() ? 0 : found->Value;
}
}  // namespace

LevelWin PendingLevelResult::Win() const {
  const bool replay = Round > 0;
  const int64_t levelAfter = ValueOf(Progression, Constants::CURRENT_LEVEL_ID);
  LevelWin win{.PlaceLevel = replay ? levelAfter : LevelPlayed,
               .PlaceRound = Round,
               .LastLevel = !replay && ValueOf(Progression, Constants::CURRENT_ROUND) > 0,
               .CountsStreak = levelAfter >= Constants::MIN_LEVEL_WIN_STREAK_START,
               .Coins = IsDone(PendingResults::kCoins) ? 0 : Coins};
  for (const auto& [kind, count] : Collected) win.Collected[kind + "_collected"] = count;
  return win;
}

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
  bool damaged = false;
  std::vector<PendingLevelResult> results = ReadStored(Preferences().GetString(kStorageKey), damaged);
  if (const auto contents = LevelReservedFile(_logger).Read())
    Merge(results, ReadStored(contents->Results, damaged));
  // Those that read are kept without the others, so that each is logged once.
  if (damaged) Store(results, {});
  return results;
}

std::vector<PendingLevelResult> PendingResults::ReadStored(const std::string& stored, bool& damaged) const {
  if (stored.empty()) return {};
  const Json list = Json::parse(stored, nullptr, false);
  if (!list.is_array()) {
    _logger.Error("Failed to read the results of won levels that are still to be sent: {0}", stored);
    damaged = true;
    return {};
  }
  std::vector<PendingLevelResult> results;
  for (const Json& entry : list) {
    if (auto result = Read(entry, _logger)) results.push_back(std::move(*result));
  }
  damaged |= results.size() < list.size();
  return results;
}

void PendingResults::Merge(std::vector<PendingLevelResult>& results,
                           std::vector<PendingLevelResult> recorded) {
  for (PendingLevelResult& result : recorded) {
    const auto found = std::ranges::find(results, result.SessionId, &PendingLevelResult::SessionId);
    if (found == results.end()) {
      results.push_back(std::move(result));
      continue;
    }
    // The reserved file takes every change in place, so its copy is the latest, though the journal may have
    // been written in between it and a change that the file did not take.
    result.Confirmed.insert(found->Confirmed.begin(), found->Confirmed.end());
    result.Sends = std::max(result.Sends, found->Sends);
    result.Sent = result.Sent || found->Sent;
    *found = std::move(result);
  }
}

std::optional<PendingLevelResult> PendingResults::Find(const std::string& sessionId) const {
  std::vector<PendingLevelResult> results = All();
  const auto found = std::ranges::find(results, sessionId, &PendingLevelResult::SessionId);
  return found == results.end() ? std::nullopt : std::optional(std::move(*found));
}

void PendingResults::Keep(PendingLevelResult result) const {
  const std::string sessionId = result.SessionId;
  std::vector<PendingLevelResult> results = All();
  const auto found = std::ranges::find(results, result.SessionId, &PendingLevelResult::SessionId);
  if (found == results.end()) {
    results.push_back(std::move(result));
  } else {
    *found = std::move(result);
  }
  Store(results, sessionId);
}

void PendingResults::Confirm(const std::string& sessionId, const std::vector<std::string>& writes) const {
  std::vector<PendingLevelResult> results = All();
  const auto found = std::ranges::find(results, sessionId, &PendingLevelResult::SessionId);
  if (found == results.end()) return;
  found->Confirmed.insert(writes.begin(), writes.end());
  if (found->IsComplete()) results.erase(found);
  Store(results, sessionId);
}

void PendingResults::Forget(const std::string& sessionId) const {
  std::vector<PendingLevelResult> results = All();
  if (std::erase_if(results, [&](const auto& result) { return result.SessionId == sessionId; }))
    Store(results, sessionId);
}

void PendingResults::Store(const std::vector<PendingLevelResult>& results, const std::string& ended) const {
  // The reserved file first: it takes a win on a disk that is full. A won attempt is never charged, so a
  // result that is kept, or done with, ends its stake in the same write.
  const std::string list = results.empty() ? "" : Json(results).dump();
  LevelReservedFile(_logger).Change([&](LevelReservedFileContents& contents) {
    contents.Results = list;
    contents.EndStake(ended);
  });
  if (results.empty()) {
    Preferences().DeleteKey(kStorageKey);
  } else {
    // One line of the journal, so that a kill leaves the old list or the new.
    Preferences().SetString(kStorageKey, list);
  }
  // And soon a power cut too.
  Preferences().Save();
}

}  // namespace Tamsel
