/*
 * Keeps the level's record as one JSON text in a reserved file, and works out from it which
 * attempt was abandoned. Nothing is held in memory between calls: a change reads the whole record,
 * alters it and writes it back.
 */
#include "play/service/LevelRecord.h"

#include <algorithm>

#include "core/Constants.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "play/service/PendingResults.h"

namespace Tamsel {

OSTREL_DEFINE_JSON(KeptBoosterUses, RequestId, Uses);
OSTREL_DEFINE_JSON(LevelRecordContents, Stake, Ended, Results, Boosters);

namespace {

constexpr char kRecordName[] = "level";

OffFrameReservedFile& File() {
  return DeviceStorage::Current().Reserved(kRecordName, LevelRecord::kCapacity);
}

/// The record's writes are not awaited: they reach the disk in the order made, before anything sent after
/// them.
Task<> LogRefusal(Task<> written, IAppLogger* logger) {
  // The logger is used after the wait, so it must outlive the write.
  const auto error = co_await ErrorOf(std::move(written));
  if (error) logger->Error("Failed to save the level's record, error: {0}", Describe(error));
}

}  // namespace

// Gives none both for an empty file and for text that does not parse, so the next Change starts
// from empty contents and replaces that text.
std::optional<LevelRecordContents> LevelRecord::Read() const {
  try {
    const std::string stored = File().Read();
    if (stored.empty()) return std::nullopt;
    return Json::parse(stored).get<LevelRecordContents>();
  } catch (const std::exception& error) {
    _logger.Error("Failed to read the level's record, error: {0}", error.what());
    return std::nullopt;
  }
}

// Another attempt's stake is left alone. A session already listed keeps its place, and one beyond
// kEndedKept pushes out the oldest.
void LevelRecordContents::EndStake(const std::string& session) {
  if (Stake == session) Stake.clear();
  if (session.empty() || std::ranges::find(Ended, session) != Ended.end()) return;
  Ended.push_back(session);
  if (Ended.size() > LevelRecord::kEndedKept) Ended.erase(Ended.begin());
}

void LevelRecord::Change(const std::function<void(LevelRecordContents&)>& change) const {
  const auto stored = Read();
  LevelRecordContents contents = stored.value_or(LevelRecordContents{});
  change(contents);
  // A write that changes nothing would only wait for the disk.
  if (contents == stored) return;
  // Reached on the first change too, since contents never equal a record that is none.
  LogRefusal(File().Write(Json(contents).dump()), &_logger).Detach();
}

void LevelRecord::StakeLife(const std::string& session) const {
  Change([&](LevelRecordContents& contents) { contents.Stake = session; });
}

void LevelRecord::EndStake(const std::string& session) const {
  Change([&](LevelRecordContents& contents) { contents.EndStake(session); });
}

// The record's stake goes before the preferences' mark, which counts only if the record does not
// list its session as ended. With no stake and a flag of 1 for session B, B is returned unless
// Ended holds it; without a record, the mark is enough.
std::optional<std::string> AbandonedAttempt(IAppLogger& logger) {
  const auto record = LevelRecord(logger).Read();
  std::optional<std::string> abandoned;
  if (record && !record->Stake.empty()) abandoned = record->Stake;
  if (!abandoned && Preferences().GetInt(Constants::STARTED_LEVEL) == 1) {
    const std::string marked = Preferences().GetString(Constants::STARTED_LEVEL_SESSION);
    if (!record || std::ranges::find(record->Ended, marked) == record->Ended.end()) abandoned = marked;
  }
  // A kill may have come between keeping the win and taking the life off the stake.
  if (abandoned && PendingResults(logger).Find(*abandoned)) return std::nullopt;
  return abandoned;
}

}  // namespace Tamsel
