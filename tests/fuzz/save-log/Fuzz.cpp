// The log beside the saved game as a start finds it after a kill, damaged as a failing disk would leave it.
// Its check reads any bytes. A log that it finds sound loses no commit when SQLite reads it; one that it
// finds damaged is kept aside as it was and told of; either way the save takes the next write.
#include <sstream>

#include "fuzz/FuzzSupport.h"
#include "platform/backend/server/Database.h"
#include "platform/backend/server/SaveLog.h"
#include "platform/storage/Files.h"
#include "support/SaveDamage.h"

using namespace Ostrel;

namespace {

constexpr const char* kPlayer = "0b9e1c52-3c4f-4f5e-9a51-6d7e8f901234";
constexpr int kCommits = 6;
constexpr size_t kFrameBytes = 24 + 4096;

/// A save and the log that a kill left beside it with a few commits, made once; each input damages a copy.
struct KilledSave {
  KilledSave() {
    const std::string made = folder + "/made.db";
    std::filesystem::create_directories(folder);
    {
      Database fresh(made);
    }
    CommitAndKill(made, kPlayer, kCommits);
    file = *Files::TryRead(made);
    log = *Files::TryRead(made + "-wal");
  }

  /// How many commits lie in the first `frames` frames of the log.
  int CommitsIn(size_t frames) const {
    int commits = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
      const size_t at = 32 + frame * kFrameBytes + 4;
      commits += log.substr(at, 4) != std::string(4, '\0');
    }
    return commits;
  }

  std::string folder = Fuzz::Run::Current().dataDir.Path() + "/save-log";
  std::string path = folder + "/marvello.db";
  std::string file;
  std::string log;
};

int LateRows(Database& save) {
  return std::stoi(*save.First("SELECT count(*) FROM events WHERE json LIKE '%late%'"));
}

}  // namespace

/// The first byte cuts the log after that many whole frames, as a kill in the middle of a commit may; the
/// rest are patches.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Run::Current().Begin();
  static const KilledSave killed;
  const std::string_view input = Fuzz::TextOf(data, size);
  const size_t frames = (killed.log.size() - 32) / kFrameBytes;
  const size_t kept = input.empty() ? frames : static_cast<unsigned char>(input[0]) % (frames + 1);
  std::string log = killed.log.substr(0, 32 + kept * kFrameBytes);
  if (!input.empty()) Fuzz::Patch(log, input.substr(1));

  std::istringstream reading(log);
  const int damaged = SaveLog::FramesPastDamage(reading);
  Fuzz::Expect(damaged >= 0 && static_cast<size_t>(damaged) <= frames + 1,
               "no more frames are damaged than lie there");

  std::filesystem::remove_all(killed.folder + "/save");
  const std::string folder = Files::CreateFolder(killed.folder + "/save");
  const std::string path = folder + "/marvello.db";
  std::ofstream(path, std::ios::binary) << killed.file;
  std::ofstream(path + "-wal", std::ios::binary) << log;
  Database save(path);
  if (damaged == 0) {
    Fuzz::Expect(save.DamagedCopy().empty(), "a sound log is no damage");
    Fuzz::Expect(LateRows(save) == killed.CommitsIn(kept), "a log found sound loses no commit");
  } else {
    Fuzz::Expect(save.DamageLoss() == SaveLoss::LatestChanges, "a damaged log is told of as such");
    Fuzz::Expect(Files::TryRead(save.DamagedCopy() + "-wal") == log, "a damaged log is kept as it was");
  }
  save.Transact([&] { save.Run("INSERT INTO events VALUES (?, ?)", {kPlayer, "{}"}); });
  return 0;
}
