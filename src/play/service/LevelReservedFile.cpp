#include "play/service/LevelReservedFile.h"

#include <algorithm>

#include "core/Constants.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "play/service/PendingResults.h"

namespace Tamsel {

OSTREL_DEFINE_JSON(KeptBoosterUses, RequestId, Uses);
OSTREL_DEFINE_JSON(LevelReservedFileContents, Stake, Ended, Results, Boosters);

namespace {

constexpr char kFileName[] = "level";

OffFrameReservedFile& File() {
  return DeviceStorage::Current().Reserved(kFileName, LevelReservedFile::kCapacity);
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
  if (abandoned && PendingResults(logger).Find(*abandoned)) return std::nullopt;
  return abandoned;
}

}  // namespace Tamsel
