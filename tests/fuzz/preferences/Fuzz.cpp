// The preferences file as a launch finds it, and the records that the game decodes from its texts. The store
// opens on anything, and keeps what is written next; each record reads back, or as its default.
#include "core/notifications/SerializablePendingNotification.h"
#include "core/storage/PrefsLocalStorage.h"
#include "events/model/quest/EnrollmentStatus.h"
#include "fuzz/FuzzSupport.h"
#include "platform/backend/services/LiveOpsService.h"
#include "play/catalogue/LevelCatalogue.h"
#include "play/service/LevelReservedFile.h"
#include "ui/settings/AbstractSettingsManager.h"

using namespace Tamsel;

namespace {

/// Every key that the game keeps in the preferences, with the ones written below.
constexpr const char* kKeys[] = {
    "started-level",   "started-level-session",    "levelAttempts",       "LevelsVersion",   "LevelsCache",
    "ostrel.settings", "JELLY_QUEST_EVENT_STATUS", "pavek.notifications", "pending-results", "fuzz.next"};

// Reads each key as all three types, with a default for each, so that a value that is lost or
// comes back as another type changes the text.
std::vector<std::string> Snapshot() {
  std::vector<std::string> values;
  for (const char* key : kKeys) {
    const PreferencesStore& store = Preferences();
    values.push_back(
        fmt::format("{} {} {}", store.GetInt(key, -1), store.GetFloat(key, -1), store.GetString(key, "-")));
  }
  return values;
}

void ReadQuestStatus() {
  auto status = EnrollmentStatus::FromJson(Preferences().GetString("JELLY_QUEST_EVENT_STATUS"));
  if (!status) return;
  Fuzz::Expect(status->FailCount < std::numeric_limits<int>::max(), "a stored race can count another loss");
  // Adds a year, 31,536,000 s, to the time of the loss. The builtin reports an overflow instead of
  // running into undefined behaviour.
  int64_t cooldownEnd = 0;
  Fuzz::Expect(!__builtin_add_overflow(status->FailTime, int64_t{365 * 24 * 3600}, &cooldownEnd),
               "a stored race can time its cooldown");
  // Comes before the calls below, which change the status. Those have no result checked: they only
  // have to cope with whatever list was read.
  Fuzz::Expect(EnrollmentStatus::FromJson(status->ToJson()).has_value(), "a race reads back as it is stored");
  RandomSource random(1);
  status->CutDownPlayersListOnLevelWin("1", random);
  status->CutDownPlayersListOnLevelLost("2", random);
  status->FitPlayersListOnEventComplete(3, "3");
}

void ReadNotifications() {
  std::vector<SerializablePendingNotification> stored;
  try {
    stored =
        PrefsLocalStorage(false).Read<std::vector<SerializablePendingNotification>>("pavek.notifications");
  } catch (const std::exception&) {
    return;
  }
  // Outside the try, so a notification that could be read must also convert without throwing.
  for (const auto& entry : stored) entry.GetNotification();
}

void ReadPendingResults() {
  const LevelReservedFile pending(Fuzz::Run::Current().log);
  for (const PendingLevelResult& result : pending.Results()) {
    result.Win();
    // Stored again and then looked up by its SessionId, which tests writing as well as reading.
    pending.KeepResult(result);
    Fuzz::Expect(pending.FindResult(result.SessionId) == result, "a kept result reads back as it is stored");
  }
}

void ReadLevelsCache() {
  static Fuzz::FlagsBackend backend;
  static LiveOpsService liveOps(NullLog(), backend, {}, nullptr);
  static const LevelSet shipped = LevelSet::ReadShipped();
  // Made anew for each input, because it has to read the preferences just opened; the backend,
  // service and shipped levels do not depend on the input and are kept. Nothing is fetched here,
  // so the service gets no sign-in.
  LevelCatalogue catalogue(Fuzz::Run::Current().log, liveOps, 1);
  catalogue.LoadLocalLevelsData(shipped);
  Fuzz::Expect(!catalogue.Levels().LevelList.empty(), "the catalogue always holds levels");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Run& run = Fuzz::Run::Current();
  run.Begin();
  // Must come first, as all the readers below work on the store opened here.
  run.ReopenStorage(Fuzz::TextOf(data, size));

  for (const char* setting : {AbstractSettingsManager::kMusic, AbstractSettingsManager::kSfx,
                              AbstractSettingsManager::kHaptic, AbstractSettingsManager::kNotifications})
    AbstractSettingsManager::IsOn(setting);
  ReadQuestStatus();
  ReadNotifications();
  ReadPendingResults();
  ReadLevelsCache();

  // Shows that a store opened on damaged text still takes a write.
  Preferences().SetInt("fuzz.next", static_cast<int>(size));
  // Taken after the readers and the write, since keeping a pending result may change the store
  // too.
  const std::vector<std::string> before = Snapshot();
  // Without an argument the file stays as the closed store left it; passing a text would overwrite
  // it.
  run.ReopenStorage();
  Fuzz::Expect(Snapshot() == before, "the next launch finds every value as it was left");
  return 0;
}
