// A saved game as a start finds it after damage, a failing disk's or any other. Whatever it holds, the start
// opens a sound save: the same, one rebuilt from what reads, with every account and record as they read, or
// a new one; or it names the fault. The save takes the next write.
#include "fuzz/FuzzSupport.h"
#include "platform/backend/server/Database.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

using namespace Ostrel;

namespace {

constexpr const char* kPlayer = "0b9e1c52-3c4f-4f5e-9a51-6d7e8f901234";
constexpr int kRows = 120;

/// A closed save of one player with a few pages in each table, made once; each input damages a copy.
struct Saved {
  Saved() {
    std::filesystem::create_directories(folder);
    const std::string made = folder + "/made.db";
    {
      Database db(made);
      db.Transact([&] {
        db.Run("INSERT INTO accounts VALUES (?, ?, ?)", {kPlayer, "device", "Ada"});
        db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", {"hash", "player/auth", kPlayer, int64_t{99999}});
        for (int i = 0; i < kRows; ++i) {
          db.Run("INSERT INTO documents VALUES (?, ?, ?)",
                 {kPlayer, fmt::format("record{:03}", i), fmt::format(R"({{"n": {}}})", i)});
          db.Run("INSERT INTO requests VALUES (?, ?, ?, ?)",
                 {kPlayer, fmt::format("launch/write-{:03}", i), "null", i % 2 ? "kept" : "writes"});
          db.Run("INSERT INTO events VALUES (?, ?)", {kPlayer, fmt::format(R"({{"event": {}}})", i)});
        }
      });
    }
    file = *Files::TryRead(made);
  }

  std::string folder = Fuzz::Run::Current().dataDir.Path() + "/salvage";
  std::string file;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Run::Current().Begin();
  static const Saved saved;
  std::string file = saved.file;
  Fuzz::Patch(file, Fuzz::TextOf(data, size));

  std::filesystem::remove_all(saved.folder + "/save");
  const std::string path = Files::CreateFolder(saved.folder + "/save") + "/marvello.db";
  std::ofstream(path, std::ios::binary) << file;
  std::optional<Database> save;
  try {
    save.emplace(path);
  } catch (const DataError&) {
    // A file of a newer version, which the start names.
    return 0;
  }
  // One that cannot be opened now waits closed, and the start names its folder for the player to mend.
  if (save->IsReadOnly()) return 0;
  Fuzz::Expect(save->Run("PRAGMA quick_check") == std::vector<std::string>{"ok"}, "the save opened is sound");
  Fuzz::Expect(std::ranges::all_of(save->Run("SELECT json FROM documents"),
                                   [](const std::string& record) { return Json::accept(record); }),
               "every record of the save opened reads");
  if (!save->DamagedCopy().empty()) {
    Fuzz::Expect(Files::TryRead(save->DamagedCopy()) == file, "the damaged file is kept as it was");
    const auto accounts = save->Run("SELECT user_id FROM accounts");
    const SaveLoss loss = save->DamageLoss();
    if (loss == SaveLoss::SideRecords || loss == SaveLoss::PlayerRecords)
      Fuzz::Expect(accounts == std::vector<std::string>{kPlayer}, "a rebuilt save keeps the player");
    for (const char* table : {"documents", "requests", "events", "tokens"}) {
      Fuzz::Expect(save->Run(fmt::format("SELECT count(*) FROM {} WHERE user_id NOT IN "
                                         "(SELECT user_id FROM accounts)",
                                         table)
                                 .c_str()) == std::vector<std::string>{"0"},
                   "a rebuilt save holds no row of an account it does not hold");
    }
  }
  save->Transact([&] { save->Run("INSERT INTO events VALUES (?, ?)", {kPlayer, "{}"}); });
  return 0;
}
