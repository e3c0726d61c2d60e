#include "play/service/LevelReservedFile.h"

#include <algorithm>

#include "core/Constants.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {

OSTREL_DEFINE_JSON(KeptBoosterUses, RequestId, Uses);
OSTREL_DEFINE_JSON(LevelReservedFileContents, Stake, Ended, Results, Boosters);

// The level played goes under "Level", as the kept results on devices hold it.
const char* StoredKey(const PendingLevelResult& /*record*/, const char* field) {
  return std::string_view(field) == "LevelPlayed" ? "Level" : field;
}

OSTREL_DEFINE_JSON(PendingLevelResult, SessionId, LevelPlayed, Round, Progression, Collected, Score, Coins,
                   Events, RequestId, Confirmed, Sends, Sent, AsOneWin);

namespace {

constexpr char kFileName[] = "level";
/// The preference that holds the results' copy.
constexpr char kStorageKey[] = "pending-results";

OffFrameReservedFile& File() {
  return DeviceStorage::Current().Reserved(kFileName, LevelReservedFile::kCapacity);
}

/// None, once logged with its text, when it cannot be read.
std::optional<PendingLevelResult> ReadResult(const Json& entry, IAppLogger& logger) {
  try {
    return entry.get<PendingLevelResult>();
  } catch (const std::exception& error) {
    logger.Error("Failed to read the result of a won level that is still to be sent, error: {0}, result: {1}",
                 error.what(), entry.dump(-1, ' ', false, Json::error_handler_t::replace));
    return std::nullopt;
  }
}

/// The file's writes are not awaited: they reach the disk in the order made, before anything sent after
/// them.
Task<> LogRefusal(Task<> written, IAppLogger* logger) {
  const auto error = co_await ErrorOf(std::move(written));
  if (error) logger->Error("Failed to save the level's record, error: {0}", Describe(error));
}

}  // namespace

std::optional<LevelReservedFileContents> LevelReservedFile::Read() const {
  try {
    const std::string stored = File().Read();
    if (stored.empty()) return std::nullopt;
    return Json::parse(stored).get<LevelReservedFileContents>();
  } catch (const std::exception& error) {
    _logger.Error("Failed to read the level's record, error: {0}", error.what());
    return std::nullopt;
  }
}

void LevelReservedFileContents::EndStake(const std::string& session) {
  if (Stake == session) Stake.clear();
  if (session.empty() || std::ranges::find(Ended, session) != Ended.end()) return;
  Ended.push_back(session);
  if (Ended.size() > LevelReservedFile::kEndedKept) Ended.erase(Ended.begin());
}

void LevelReservedFile::Change(const std::function<void(LevelReservedFileContents&)>& change) const {
  const auto stored = Read();
  LevelReservedFileContents contents = stored.value_or(LevelReservedFileContents{});
  change(contents);
  // A write that changes nothing would only wait for the disk.
  if (contents == stored) return;
  LogRefusal(File().Write(Json(contents).dump()), &_logger).Detach();
}

void LevelReservedFile::StakeLife(const std::string& session) const {
  Change([&](LevelReservedFileContents& contents) { contents.Stake = session; });
}

void LevelReservedFile::EndStake(const std::string& session) const {
  Change([&](LevelReservedFileContents& contents) { contents.EndStake(session); });
}

std::optional<std::string> AbandonedAttempt(IAppLogger& logger) {
  const auto contents = LevelReservedFile(logger).Read();
  std::optional<std::string> abandoned;
  if (contents && !contents->Stake.empty()) abandoned = contents->Stake;
  if (!abandoned && Preferences().GetInt(Constants::STARTED_LEVEL) == 1) {
    const std::string marked = Preferences().GetString(Constants::STARTED_LEVEL_SESSION);
    if (!contents || std::ranges::find(contents->Ended, marked) == contents->Ended.end()) abandoned = marked;
  }
  // A kill may have come between keeping the win and taking the life off the stake.
  if (abandoned && LevelReservedFile(logger).FindResult(*abandoned)) return std::nullopt;
  return abandoned;
}

std::vector<PendingLevelResult> LevelReservedFile::Results() const {
  bool damaged = false;
  std::vector<PendingLevelResult> results = ReadResults(damaged);
  // Those that read are kept without the others, so that each is logged once.
  if (damaged) StoreResults(results, {});
  return results;
}

std::vector<PendingLevelResult> LevelReservedFile::ReadResults(bool& damaged) const {
  std::vector<PendingLevelResult> results = ReadStored(Preferences().GetString(kStorageKey), damaged);
  if (const auto contents = Read()) Merge(results, ReadStored(contents->Results, damaged));
  return results;
}

std::vector<PendingLevelResult> LevelReservedFile::ReadStored(const std::string& stored,
                                                              bool& damaged) const {
  if (stored.empty()) return {};
  const Json list = Json::parse(stored, nullptr, false);
  if (!list.is_array()) {
    _logger.Error("Failed to read the results of won levels that are still to be sent: {0}", stored);
    damaged = true;
    return {};
  }
  std::vector<PendingLevelResult> results;
  for (const Json& entry : list) {
    if (auto result = ReadResult(entry, _logger)) results.push_back(std::move(*result));
  }
  damaged |= results.size() < list.size();
  return results;
}

void LevelReservedFile::Merge(std::vector<PendingLevelResult>& results,
                              std::vector<PendingLevelResult> inTheFile) {
  for (PendingLevelResult& result : inTheFile) {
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

std::optional<PendingLevelResult> LevelReservedFile::FindResult(const std::string& sessionId) const {
  std::vector<PendingLevelResult> results = Results();
  const auto found = std::ranges::find(results, sessionId, &PendingLevelResult::SessionId);
  return found == results.end() ? std::nullopt : std::optional(std::move(*found));
}

LevelWin LevelReservedFile::WinOf(const PendingLevelResult& result) const {
  LevelWin win = result.Win();
  const LevelPlace place{.Level = win.PlaceLevel, .Round = win.PlaceRound};
  win.NoneKeptBefore = std::ranges::none_of(Results(), [&](const PendingLevelResult& other) {
    return !other.IsDone(PendingLevelResult::kStats) && OrderOf(other.Win(), place) == WinOrder::Behind;
  });
  return win;
}

void LevelReservedFile::KeepResult(PendingLevelResult result) const {
  const std::string sessionId = result.SessionId;
  std::vector<PendingLevelResult> results = Results();
  const auto found = std::ranges::find(results, result.SessionId, &PendingLevelResult::SessionId);
  if (found == results.end()) {
    results.push_back(std::move(result));
  } else {
    *found = std::move(result);
  }
  StoreResults(results, sessionId);
}

void LevelReservedFile::ConfirmResult(const std::string& sessionId,
                                      const std::vector<std::string>& writes) const {
  std::vector<PendingLevelResult> results = Results();
  const auto found = std::ranges::find(results, sessionId, &PendingLevelResult::SessionId);
  if (found == results.end()) return;
  found->Confirmed.insert(writes.begin(), writes.end());
  if (found->IsComplete()) results.erase(found);
  StoreResults(results, sessionId);
}

void LevelReservedFile::ForgetResult(const std::string& sessionId) const {
  std::vector<PendingLevelResult> results = Results();
  if (std::erase_if(results, [&](const auto& result) { return result.SessionId == sessionId; }))
    StoreResults(results, sessionId);
}

void LevelReservedFile::StoreResults(const std::vector<PendingLevelResult>& results,
                                     const std::string& ended) const {
  // The reserved file first: it takes a win on a disk that is full. A won attempt is never charged, so a
  // result that is kept, or done with, ends its stake in the same write.
  const std::string list = results.empty() ? "" : Json(results).dump();
  Change([&](LevelReservedFileContents& contents) {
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
