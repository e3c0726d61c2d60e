#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/server/Database.h"
#include "platform/storage/Files.h"
#include "support/SaveDamage.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kPlayer = "0b9e1c52-3c4f-4f5e-9a51-6d7e8f901234";
constexpr int kRows = 300;

std::optional<std::string> Read(const std::string& path) { return Files::TryRead(path); }

class DamagedSaveTest : public testing::Test, public TestRuntime {
 protected:
  /// One player's save with rows enough in each table to fill several pages, closed as a quit leaves it.
  void WriteSave() {
    for (const char* suffix : {"", "-wal", "-shm", ".damaged", ".damaged-wal", ".damaged-shm"})
      std::filesystem::remove(path + suffix);
    Database db(path);
    db.Transact([&] {
      db.Run("INSERT INTO accounts VALUES (?, ?, ?)", {kPlayer, "device", "Ada"});
      for (int i = 0; i < 40; ++i) {
        db.Run("INSERT INTO documents VALUES (?, ?, ?)",
               {kPlayer, fmt::format("record{:02}", i),
                fmt::format(R"({{"coins": {}, "note": "{:0>200}"}})", i, i)});
      }
      for (int i = 0; i < kRows; ++i) {
        db.Run("INSERT INTO requests VALUES (?, ?, ?, ?)",
               {kPlayer, fmt::format("launch/write-{:03}", i), fmt::format(R"({{"n": {}}})", i),
                i % 3 == 0 ? "kept" : "writes"});
        db.Run("INSERT INTO events VALUES (?, ?)",
               {kPlayer, fmt::format(R"({{"event": {}, "pad": "{:0>40}"}})", i, i)});
      }
    });
  }

  std::vector<std::string> Rows(const std::string& sql) const { return Query(path, sql); }

  std::string path = dataDir.Path() + "/marvello.db";
};

TEST_F(DamagedSaveTest, ADamagedPageOfASideTableCostsNoMoreThanTheRowsOnIt) {
  for (const char* table : {"events", "requests"}) {
    SCOPED_TRACE(table);
    WriteSave();
    const auto records = Rows("SELECT json FROM documents ORDER BY key");
    const auto ids = Rows("SELECT request_id || memory FROM requests ORDER BY request_id");
    const auto events = Rows("SELECT json FROM events ORDER BY rowid");
    ASSERT_TRUE(DamagePage(path, table));

    {
      Database rebuilt(path);
      EXPECT_EQ(rebuilt.DamagedCopy(), path + ".damaged");
      EXPECT_EQ(rebuilt.DamageLoss(), SaveLoss::SideRecords);
      EXPECT_THAT(rebuilt.Run("PRAGMA integrity_check"), ElementsAreArray({"ok"}));
    }
    EXPECT_EQ(Rows("SELECT json FROM documents ORDER BY key"), records);
    EXPECT_EQ(Rows("SELECT username FROM accounts"), std::vector<std::string>{"Ada"});
    // Every id of a write applied is still known, with how long it is remembered, those of the damaged
    // page from the table's index: a write sent again is not applied twice.
    EXPECT_EQ(Rows("SELECT request_id || memory FROM requests ORDER BY request_id"), ids);
    const auto keptEvents = Rows("SELECT json FROM events ORDER BY rowid");
    EXPECT_THAT(keptEvents, IsSubsetOf(events));
    if (std::string(table) == "events") {
      // The pages after the damaged one still read.
      EXPECT_LT(keptEvents.size(), events.size());
      ASSERT_GT(keptEvents.size(), events.size() / 2);
      EXPECT_EQ(keptEvents.back(), events.back());
    } else {
      EXPECT_EQ(keptEvents, events);
    }
  }
}

TEST_F(DamagedSaveTest, OnlyDamagedPlayerRecordsBeginANewGame) {
  WriteSave();
  ASSERT_TRUE(DamagePage(path, "documents"));
  const auto damaged = Read(path);
  {
    Database fresh(path);
    EXPECT_EQ(fresh.DamagedCopy(), path + ".damaged");
    EXPECT_EQ(fresh.DamageLoss(), SaveLoss::Everything);
  }
  EXPECT_THAT(Rows("SELECT key FROM documents"), IsEmpty());
  EXPECT_THAT(Rows("SELECT user_id FROM accounts"), IsEmpty());
  EXPECT_TRUE(Read(path + ".damaged") == damaged);
}

TEST_F(DamagedSaveTest, ATornRecordCostsThatRecordAndANewGameBeginsOnlyWhenNoneReads) {
  struct Case {
    const char* torn;
    SaveLoss loss;
    size_t recordsKept;
  };
  // The file's own check passes: only the text of the records is cut short, as a torn write leaves it.
  const Case cases[] = {
      {"key = 'record07'", SaveLoss::PlayerRecords, 39},
      {"key IN ('record00', 'record39')", SaveLoss::PlayerRecords, 38},
      {"1", SaveLoss::Everything, 0},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.torn);
    WriteSave();
    const auto events = Rows("SELECT json FROM events ORDER BY rowid");
    const auto sound =
        Rows(fmt::format("SELECT key || json FROM documents WHERE NOT ({}) ORDER BY key", tried.torn));
    SQLite::Database(path, SQLite::OPEN_READWRITE)
        .exec(fmt::format("UPDATE documents SET json = substr(json, 1, 20) WHERE {}", tried.torn));
    const auto damaged = Read(path);
    {
      Database rebuilt(path);
      EXPECT_EQ(rebuilt.DamagedCopy(), path + ".damaged");
      EXPECT_EQ(rebuilt.DamageLoss(), tried.loss);
    }
    EXPECT_TRUE(Read(path + ".damaged") == damaged);
    EXPECT_THAT(Rows("SELECT key || json FROM documents ORDER BY key"), SizeIs(tried.recordsKept));
    if (tried.recordsKept == 0) continue;
    EXPECT_EQ(Rows("SELECT key || json FROM documents ORDER BY key"), sound);
    EXPECT_EQ(Rows("SELECT username FROM accounts"), std::vector<std::string>{"Ada"});
    EXPECT_EQ(Rows("SELECT json FROM events ORDER BY rowid"), events);
    // Once rebuilt, the save opens as it is.
    EXPECT_EQ(Database(path).DamagedCopy(), path + ".damaged");
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged2"));
  }
}

class DamagedLogTest : public DamagedSaveTest {
 protected:
  int LateEvents() const {
    return std::stoi(Rows("SELECT count(*) FROM events WHERE json LIKE '%late%'").at(0));
  }
};

TEST_F(DamagedLogTest, ALogThatDamageCutShortIsCopiedAsideAndToldOf) {
  constexpr int kCommits = 40;
  WriteSave();
  CommitAndKill(path, kPlayer, kCommits);
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(path + "-wal"));
  WriteNoise(path + "-wal", size / 2, 4096, 4);
  const auto log = Read(path + "-wal");
  const auto file = Read(path);

  for (int start = 1; start <= 2; ++start) {
    Database save(path);
    // Told again until the player has read of it; the copy is made once.
    EXPECT_EQ(save.DamagedCopy(), path + ".damaged");
    EXPECT_EQ(save.DamageLoss(), SaveLoss::LatestChanges);
    if (start == 2) save.ForgetDamagedCopy();
  }
  EXPECT_TRUE(Read(path + ".damaged-wal") == log);
  EXPECT_TRUE(Read(path + ".damaged") == file);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged2"));
  // The commits before the damage are kept, those after it are what the copy holds.
  EXPECT_GT(LateEvents(), 0);
  EXPECT_LT(LateEvents(), kCommits);
  EXPECT_EQ(Database(path).DamagedCopy(), "");
}

TEST_F(DamagedLogTest, ASoundLogIsNoDamageThoughAnEarlierRoundOfItLingers) {
  const std::function<void(SQLite::Database&)> cases[] = {
      {},
      // Once every frame is folded in, the next commit begins the log again over the older frames.
      [](SQLite::Database& db) {
        db.exec("PRAGMA wal_checkpoint(PASSIVE)");
        db.exec(fmt::format(R"(INSERT INTO events VALUES ('{}', '{{"late": "again"}}'))", kPlayer));
      },
  };
  for (const auto& beforeKill : cases) {
    const bool restarted = static_cast<bool>(beforeKill);
    SCOPED_TRACE(restarted ? "begun again" : "one round");
    WriteSave();
    CommitAndKill(path, kPlayer, 20, beforeKill);
    EXPECT_EQ(Database(path).DamagedCopy(), "");
    EXPECT_EQ(LateEvents(), restarted ? 21 : 20);
  }
}

}  // namespace
}  // namespace Ostrel
