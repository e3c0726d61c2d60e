/*
 * Checks that a player's save survives kills, damaged files, links, write protection, old and new
 * schemas and full disks. A fixture test works in one data folder: it changes the save through the
 * administration, the game's backend or a bare `Database`, breaks something, then opens the save
 * again and compares coins and items with what the calls should have left. An opening can set the
 * file aside or upgrade it, so the order of openings matters. The kills are real and hit forked
 * processes, while helpers fill the disk. The last two tests read catalogues instead, faulty ones
 * and the shipped one.
 */
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "BackendFixture.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/server/Database.h"
#include "platform/backend/services/AchievementService.h"
#include "support/FullDisk.h"
#include "support/SmallDisk.h"
#include "support/WriteProtection.h"

namespace Ostrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kStages = 20;

/// An achievement whose stages each pay a medal and a coin.
std::map<std::string, std::string> MedalFiles() {
  // The reward and the schedule go in as arguments, so their braces stay single, while fmt needs
  // those of the format strings doubled. Stage 3 gets the id `s03`; the two digits must match the
  // ids that `TradeUntilKilled` builds.
  std::vector<std::string> stages;
  for (int i = 0; i < kStages; ++i) {
    stages.push_back(fmt::format(R"({{"Id": "s{:02}", "MaxCount": 1, "Reward": {}}})", i,
                                 R"({"Currencies": {"coins": 1}, "Items": {"medal": 1}})"));
  }
  const char* schedule = R"({"Anchor": "2027-01-01T00:00:00Z", "PeriodHours": 1000})";
  return {{"items.medal.json", R"({"medal": {}})"},
          {"achievements.medals.json", fmt::format(R"({{"medals": {{"Schedule": {}, "Stages": [{}]}}}})",
                                                   schedule, fmt::join(stages, ","))}};
}

class StorageTest : public testing::Test, public TestRuntime {
 protected:
  PlayerSummary SavedPlayer() { return BackendAdmin(dataDir.Path(), clock, catalogue.Folders()).Player(); }

  /// Buys crates, opens them and claims stages for ever, and writes a byte to `pipe` for each acknowledged
  /// call.
  [[noreturn]] void TradeUntilKilled(int pipe) try {
    TestBackend be(*this, catalogue.Folders());
    auto& achievements = be.systems.Emplace<AchievementService>(log, be.server);
    const auto acknowledge = [&](const Task<>& call) {
      Await(call);
      if (write(pipe, ".", 1) != 1) _exit(1);
    };
    // Each claimed stage pays one medal, so the medals in the save tell where the process before
    // was cut off: with 4 medals, s00 to s03 are claimed and s04 is next.
    for (int64_t stage = be.inventory.CountOf("medal");; ++stage) {
      acknowledge(Purchase(be.economy, "crate"));
      acknowledge(be.inventory.ConsumeItemsAsync({{"crate", 1}}));
      if (stage < kStages)
        acknowledge(achievements.UpdateAchievementsAsync({{fmt::format("s{:02}", stage), 1}}));
    }
  } catch (...) {
    // No exception may escape into the forked copy of the test runner. `_exit` skips destructors
    // and exit handlers, and the parent, seeing an exit and not a signal, fails the round.
    _exit(1);
  }

  /// Gives the number of calls that the process saw acknowledged.
  int64_t TradeAndKillAfter(int microseconds) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Error("No pipe.");
    const pid_t child = fork();
    if (child < 0) throw Error("No process.");
    if (child == 0) TradeUntilKilled(ends[1]);
    // The parent must give up its own write end, or `read` would wait for ever after the child's
    // death instead of reporting the end of the pipe.
    close(ends[1]);
    constexpr int kCallsBeforeKill = 3;
    int64_t acknowledged = 0;
    for (char byte = 0; read(ends[0], &byte, 1) == 1;) {
      // The kill is sent once, after the third byte and the wait. Reading then goes on, because
      // bytes written during the wait still lie in the pipe: two more of them make 5 acknowledged
      // calls.
      if (++acknowledged != kCallsBeforeKill) continue;
      usleep(microseconds);
      kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return acknowledged;
  }

  TestCatalogue catalogue = SmallCatalogue(MedalFiles());
  std::string databasePath = dataDir.Path() + "/backend/marvello.db";
};

TEST_F(StorageTest, AKillLosesNoAcknowledgedWriteAndLeavesNoHalfOfOne) {
  constexpr int64_t kStartCoins = 1'000'000;
  BackendAdmin(dataDir.Path(), clock, catalogue.Folders()).SetCoins(kStartCoins);
  RandomSource random(7);
  int64_t applied = 0;
  for (int round = 0; round < 5; ++round) {
    const int64_t acknowledged = TradeAndKillAfter(random.Range(0, 20'000));
    auto player = SavedPlayer();
    // A new player holds 2 gems and each opened crate adds one. A crate costs 10 coins and gives
    // back 3, and a stage pays 1, so 2 bought, 1 opened and 1 claimed leave 1,000,000 - 20 + 3 + 1
    // = 999,984 coins. A call kept by halves would upset this sum.
    const int64_t opened = player.items["gem"] - 2;
    const int64_t bought = opened + player.items["crate"];
    const int64_t claimed = player.items["medal"];
    EXPECT_EQ(player.coins, kStartCoins - 10 * bought + 3 * opened + claimed);
    const int64_t total = bought + opened + claimed;
    // The save lives on through the rounds, so earlier calls are taken off: a total of 14 after
    // one of 10 makes 4. One more than the acknowledged is allowed, as the kill can fall between a
    // write and its byte.
    const int64_t appliedInRound = total - std::exchange(applied, total);
    EXPECT_THAT(appliedInRound, testing::AnyOf(acknowledged, acknowledged + 1));
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(StorageTest, TheDeviceTakesOverTheAccountThatTheAdministrationMade) {
  BackendAdmin admin(dataDir.Path(), clock, catalogue.Folders());
  admin.SetLevel(30);
  // The lower level comes second on purpose: `Max` is expected to be 12 below, so setting a level
  // must replace the highest one and not keep 30.
  admin.SetLevel(12);
  admin.SetLives(2);
  admin.SetItem("gem", 0);
  admin.CompleteTutorials();
  const TestBackend be(*this, catalogue.Folders());
  EXPECT_EQ(be.stats.PublicStats().At("current_level").Max, 12);
  EXPECT_EQ(be.energy.CurrentOf("lives"), 2);
  EXPECT_EQ(be.inventory.CountOf("gem"), 0);
  EXPECT_EQ(be.tutorials.GetTutorial("Second")->State, TutorialRecordState::Completed);
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideAndNeverOverwritten) {
  const auto overwrite = [this](int offset, const std::string& bytes) {
    std::fstream(databasePath).seekp(offset) << bytes;
  };
  // The second damage starts at byte 4096 and leaves SQLite's 100-byte header whole, so a look at
  // the header alone would not find it.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"garbage at the start", [&] { overwrite(0, std::string(200, '?')); }},
      {"garbage in a page", [&] { overwrite(4096, std::string(200, '?')); }},
      {"zero-filled", [&] { overwrite(0, std::string(std::filesystem::file_size(databasePath), '\0')); }},
      {"truncated", [this] { std::filesystem::resize_file(databasePath, 3000); }},
      {"empty", [this] { std::filesystem::resize_file(databasePath, 0); }},
  };
  // Copies of earlier rounds stay in the folder, so each round must get a new name: `.damaged`,
  // then `.damaged2`, up to `.damaged5`.
  std::string suffix = ".damaged";
  for (int copy = 2; const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    BackendAdmin(dataDir.Path(), clock, catalogue.Folders()).SetCoins(5);
    damage();
    const auto damaged = Files::TryRead(databasePath);
    EXPECT_EQ(Database(databasePath).DamagedCopy(), databasePath + suffix);
    {
      Database reopened(databasePath);
      EXPECT_EQ(reopened.DamagedCopy(), databasePath + suffix) << "it is named until it is forgotten";
      reopened.ForgetDamagedCopy();
    }
    EXPECT_EQ(Database(databasePath).DamagedCopy(), "");
    // A new player has 100 coins; the 5 set above went with the damaged file.
    EXPECT_EQ(SavedPlayer().coins, 100);
    EXPECT_TRUE(Files::TryRead(databasePath + suffix) == damaged);
    EXPECT_THAT(log.errors.back(), HasSubstr(databasePath + suffix));
    suffix = fmt::format(".damaged{}", copy++);
  }
}

TEST_F(StorageTest, TheCopyOfADamagedSaveIsTheUsersAlone) {
  namespace fs = std::filesystem;
  BackendAdmin(dataDir.Path(), clock, catalogue.Folders()).SetCoins(5);
  // An empty save is set aside before it is ever opened, which would make it private. Its mode is that of a
  // save brought back from elsewhere.
  fs::resize_file(databasePath, 0);
  fs::permissions(databasePath, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  const std::string copy = Database(databasePath).DamagedCopy();
  EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

/// Runs `start` in another process on save after save in a new folder, until a kill cuts one short at a
/// random moment, and returns the folder.
std::string CutShort(const std::string& folder, RandomSource& random,
                     const std::function<void(const std::string& save)>& start) {
  Files::CreateFolder(folder);
  const pid_t child = fork();
  if (child < 0) throw Error("No process.");
  // As long as `start` does not throw, only the kill ends this loop, so the child does not return
  // into the test runner.
  if (child == 0) {
    for (int save = 0;; ++save) start(fmt::format("{}/{}.db", folder, save));
  }
  usleep(random.Range(2'000, 20'000));
  kill(child, SIGKILL);
  // The child must be gone before the caller opens the very saves it was writing.
  waitpid(child, nullptr, 0);
  return folder;
}

TEST_F(StorageTest, AFirstStartCutShortLeavesNoSaveThatLooksDamaged) {
  RandomSource random(3);
  for (int round = 0; round < 20; ++round) {
    const std::string folder = CutShort(fmt::format("{}/first{}", dataDir.Path(), round), random,
                                        [](const std::string& save) { Database{save}; });
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      // Files such as `0.db-wal` have another extension and are passed over. An empty save counts
      // as damaged, so a start cut short may not leave one under this name.
      if (file.path().extension() == ".db") EXPECT_EQ(Database(file.path()).DamagedCopy(), "") << file.path();
    }
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(StorageTest, ADamagedSaveReplacedByAStartCutShortIsStillToldOf) {
  RandomSource random(5);
  for (int round = 0; round < 20; ++round) {
    const std::string folder =
        CutShort(fmt::format("{}/damaged{}", dataDir.Path(), round), random, [](const std::string& save) {
          std::ofstream(save) << std::string(4096, '?');
          Database{save};
        });
    // Every save that a start got to, by any of its files.
    std::set<std::string> saves;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      const std::string name = file.path().filename();
      // `4.db-wal` and `4.db.damaged` both give `4.db`, so a save is checked even when the kill
      // left only its copy and no new save yet.
      saves.insert(folder + "/" + name.substr(0, name.find(".db") + 3));
    }
    for (const std::string& save : saves) {
      const std::string copy = Database(save).DamagedCopy();
      EXPECT_TRUE(std::filesystem::exists(copy)) << save << " tells of " << copy;
    }
  }
}

TEST_F(StorageTest, ASaveTakesNoWritesWhileAFileBesideItOrItsFolderRefusesThem) {
  Files::CreateFolder(dataDir.Path() + "/backend");
  Database save(databasePath);
  ASSERT_TRUE(save.TakesWrites());
  for (const std::string& path : {databasePath + "-wal", databasePath + "-shm", databasePath + "-journal",
                                  dataDir.Path() + "/backend"}) {
    SCOPED_TRACE(path);
    // A missing file is made for the round and removed after it, so that each round has a single
    // path that refuses writes. The save stays open, so its answer must follow the present state
    // of the files.
    const bool made = !std::filesystem::exists(path);
    if (made) std::ofstream{path};
    WriteProtection protection(path);
    if (!protection.Holds()) GTEST_SKIP() << "This file system cannot protect the save.";
    EXPECT_FALSE(save.TakesWrites());
    protection.Lift();
    EXPECT_TRUE(save.TakesWrites());
    if (made) std::filesystem::remove(path);
  }
}

TEST_F(StorageTest, FilesThatAWriteProtectedSaveLeftTakeItsModeOnceItMayBeWrittenAgain) {
  namespace fs = std::filesystem;
  Files::CreateFolder(dataDir.Path() + "/backend");
  {
    const Database made(databasePath);
  }
  // SQLite itself gives an empty one the save's mode.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::ofstream(databasePath + suffix) << std::string(32, '\0');
    fs::permissions(databasePath + suffix, fs::perms::owner_read);
  }
  const Database save(databasePath);
  for (const char* suffix : {"-wal", "-shm"})
    EXPECT_EQ(fs::status(databasePath + suffix).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, ASaveOrAFileBesideItThatIsALinkIsRefused) {
  Files::CreateFolder(dataDir.Path() + "/backend");
  {
    const Database made(databasePath);
  }
  const std::string elsewhere = dataDir.Path() + "/elsewhere";
  for (const char* suffix : {"", "-wal"}) {
    SCOPED_TRACE(suffix);
    const std::string path = databasePath + suffix;
    if (std::filesystem::exists(path)) std::filesystem::rename(path, elsewhere);
    // Appending nothing creates the target when it is missing, and leaves a save that was moved
    // there as it is. The link thus leads to a real file, and it is refused for being a link.
    std::ofstream(elsewhere, std::ios::app) << "";
    std::filesystem::create_symlink(elsewhere, path);
    EXPECT_THAT([&] { Database{databasePath}; }, ThrowsMessage<Error>(HasSubstr("it is a link")));
    std::filesystem::remove(path);
    if (*suffix == '\0') std::filesystem::rename(elsewhere, path);
  }
}

TEST_F(StorageTest, RefusesASecondCopyOfTheGameAndANewerSchema) {
  {
    TestBackend first(*this);
    EXPECT_THROW(EmbeddedBackend(dataDir.Path(), clock, first.network), InvalidOperationError);
  }
  Database(databasePath).Run("PRAGMA user_version = 99");
  EXPECT_THAT([&] { SavedPlayer(); }, ThrowsMessage<DataError>(HasSubstr("newer version")));
  // The game's backend opens it off the frame: the frame that takes the opening over fails as the start
  // would, and what was sent meanwhile is never answered.
  NetworkConditions network;
  EmbeddedBackend backend(dataDir.Path(), clock, network);
  const Task<std::string> sent = backend.SendAsync({{}, "account.get", "{}", ""});
  EXPECT_THAT([&] { Await(sent); }, ThrowsMessage<DataError>(HasSubstr("newer version")));
  EXPECT_FALSE(sent.IsDone());
}

TEST_F(StorageTest, ASaveOfTheFirstSchemaStillKnowsTheWritesItApplied) {
  const std::string lastingId = "an-earlier-launch/a-result";
  const auto sendKept = [&](TestBackend& be) {
    Await(RetryScope(lastingId).Attempt([&] { return be.economy.GrantAsync({{"coins", 1}}); }));
  };
  {
    TestBackend be(*this, catalogue.Folders());
    sendKept(be);
  }
  {
    Database first(databasePath);
    // Takes the save back to the older form by hand. The index goes first because SQLite refuses
    // to drop a column that an index uses; the version then tells the next opening to upgrade.
    first.Run("DROP INDEX requests_by_memory");
    first.Run("ALTER TABLE requests DROP COLUMN memory");
    first.Run("PRAGMA user_version = 1");
  }
  TestBackend be(*this, catalogue.Folders());
  sendKept(be);
  // The 100 coins of the start and one grant: the repeat under the same id added nothing. Once
  // released, the id counts as new, which makes 102.
  EXPECT_EQ(be.admin.Player().coins, 101);
  // Sent again as a kept write, it is now remembered until it is released.
  Await(be.server.Client().ReleaseAsync(lastingId));
  sendKept(be);
  EXPECT_EQ(be.admin.Player().coins, 102);
}

TEST_F(StorageTest, AFullDiskFailsTheCallAndNothingElse) {
  TestBackend be(*this, catalogue.Folders());
  const auto purchase = [&] {
    // `full` lives until the lambda returns, so the wait for the disk worker has to come inside
    // it; otherwise the purchase might be written once there is space again.
    const FullDisk full;
    auto bought = Purchase(be.economy, "zebra");
    runtime.Tasks().Disk().WaitUntilIdle();
    return bought;
  }();

  // Not a refusal: the same call may go through once there is space.
  EXPECT_THROW(Await(purchase), StorageError);
  Await(Purchase(be.economy, "zebra"));
  // One purchase takes 60 of the 100 coins and adds 3 to the 2 gems, so the failed call left no
  // trace.
  EXPECT_EQ(be.economy.Balance("coins"), 40);
  EXPECT_EQ(be.admin.Player().items["gem"], 5);
}

// Stands outside the fixture because the runtime must be built after the small disk. The disk is
// declared first and so outlives the runtime and the backend that keep files on it.
TEST(ReallyFullDiskTest, FailsTheCallAndNothingElseUntilThereIsSpace) {
  SmallDisk disk(size_t{8} << 20);
  if (!disk.Unavailable().empty()) GTEST_SKIP() << disk.Unavailable();
  // The runtime's data folder is made in the temporary folder.
  const std::string usualTemporary = getenv("TMPDIR") ? getenv("TMPDIR") : "";
  // The usual value was copied into a string, as `setenv` may make the pointer from `getenv`
  // invalid. It is put back once the runtime has its folder, and a variable that was not set is
  // removed again.
  setenv("TMPDIR", disk.Path().c_str(), 1);
  std::optional<TestRuntime> runtime;
  runtime.emplace();
  usualTemporary.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", usualTemporary.c_str(), 1);
  const TestCatalogue catalogue = SmallCatalogue();
  TestBackend be(*runtime, catalogue.Folders());

  disk.Fill();
  const auto full = runtime->Await(ErrorOf(Purchase(be.economy, "zebra")));
  EXPECT_TRUE(Is<StorageError>(full)) << Describe(full);
  EXPECT_THAT(Describe(full), HasSubstr("full"));
  disk.Free();
  runtime->Await(Purchase(be.economy, "zebra"));
  EXPECT_EQ(be.economy.Balance("coins"), 40);
  EXPECT_EQ(be.admin.Player().items["gem"], 5);
}

TEST_F(StorageTest, EachFaultOfSQLiteTellsWhetherTheSameWorkMayGoThroughLater) {
  Database db(dataDir.Path() + "/faults.db");
  struct Fault {
    // Both plain and extended codes are tried. An extended one keeps its plain code in the low
    // byte: SQLITE_IOERR_WRITE is 778, which is 3 * 256 + 10, and SQLITE_IOERR is 10.
    int code;
    /// A `StorageError`, which the caller may try again; any other fault passes as it is, and the server
    /// refuses the call.
    bool storage;
  };
  for (const auto& [code, storage] : std::initializer_list<Fault>{
           // A full file system, which a file-size limit does not give.
           {SQLITE_FULL, true},
           // A failed disk, or a file that may not grow.
           {SQLITE_IOERR, true},
           {SQLITE_IOERR_WRITE, true},
           {SQLITE_IOERR_FSYNC, true},
           // The file, a file beside it or its folder may not be written.
           {SQLITE_READONLY, true},
           {SQLITE_READONLY_DBMOVED, true},
           {SQLITE_CANTOPEN, true},
           // Another program holds the file.
           {SQLITE_BUSY, true},
           // Damage is set aside at the next opening, and tried again it would fail again.
           {SQLITE_CORRUPT, false},
           {SQLITE_NOTADB, false},
           // Faults of the work itself.
           {SQLITE_CONSTRAINT, false},
           {SQLITE_ERROR, false},
           {SQLITE_TOOBIG, false},
           {SQLITE_MISUSE, false},
           {SQLITE_NOMEM, false}}) {
    SCOPED_TRACE(sqlite3_errstr(code));
    const auto transact = [&] {
      db.Transact([&] {
        // The row is written before the fault, so that there is something to roll back.
        db.Run("INSERT INTO settings VALUES ('half', 'done')");
        throw SQLite::Exception(sqlite3_errstr(code), code);
      });
    };
    if (storage) {
      EXPECT_THROW(transact(), StorageError);
    } else {
      EXPECT_THROW(transact(), SQLite::Exception);
    }
    EXPECT_EQ(db.First("SELECT value FROM settings WHERE key = 'half'"), std::nullopt) << "nothing is kept";
  }
}

TEST_F(StorageTest, APurchaseThatTheDiskTookNoneOfIsNotMadeThoughNoQuestionIsAnswered) {
  TestBackend be(*this, catalogue.Folders());
  // The failure alone tells that nothing was applied, so no question is needed.
  be.network.LoseNext(Loss::Request, kNetworkTries, "request.applied");
  const auto purchase = [&] {
    const FullDisk full;
    auto bought = be.economy.BuyAsync("zebra");
    // The backend applies it off the frame, while the disk is full.
    runtime.Tasks().Disk().WaitUntilIdle();
    return bought;
  }();
  const PurchaseResult result = Await(purchase);
  // `BuyAsync` gives the failure in its result instead of throwing it. The outcome must be certain
  // here: a purchase left in doubt would be kept as a lost one, to be asked about later.
  EXPECT_EQ(result.Outcome, PurchaseOutcome::NotMade);
  EXPECT_TRUE(Is<StorageError>(result.Failure));
  EXPECT_FALSE(be.economy.HasLostPurchases()) << "nothing is left to ask about";
  EXPECT_EQ(be.admin.Player().coins, 100);
}

TEST_F(StorageTest, ACatalogueFaultNamesItsFileAndEntry) {
  // Among the faults are an item that no file defines, a misspelt field, a range that runs
  // backwards from 9 to 1 and text in place of a number. Building the administration must already
  // throw, before it is asked for anything.
  const std::pair<std::string, std::string> faults[] = {
      {"store.x.json", R"({"bad": {"Limit": "once", "AvailableRewards": {"Items": {"unknown": 1}}}})"},
      {"store.x.json", R"({"bad": {"AvailableRewards": {"Currencies": {"coins": 1}}}})"},
      {"items.x.json", R"({"bad": {"Catgory": "typo"}})"},
      {"items.x.json", R"({"bad": {"ConsumeReward": {"Currencies": {"coins": [9, 1]}}}})"},
      {"energies.x.json", R"({"bad": {"Max": 5}})"},
      {"tutorials.x.json", R"({"bad": {"Max": "two"}})"},
  };
  for (const auto& [file, text] : faults) {
    const TestCatalogue faulty({{file, text}});
    EXPECT_THAT([&] { BackendAdmin(dataDir.Path(), clock, faulty.Folders()); },
                ThrowsMessage<DataError>(AllOf(HasSubstr(file), HasSubstr("\"bad\""))))
        << text;
  }
}

TEST_F(StorageTest, TheShippedStoreSellsAPackOfEveryBooster) {
  TestBackend be(*this, {"backend", "backend/classic"});
  for (const char* category : {"Booster_InGame", "Booster_PreGame", "Booster"}) {
    const auto boosters = Await(be.inventory.GetItemCodexAsync(category));
    EXPECT_FALSE(boosters.empty());
    for (const auto& booster : boosters) {
      // A pack is found by its name alone: for a booster `x` the store must have `x_3`. `value`
      // throws when there is none, which fails the test too.
      EXPECT_EQ(be.economy.FindStoreItem(booster.Id + "_3")
                    .value()
                    .AvailableRewards.Guaranteed.Items.At(booster.Id)
                    .Min,
                3);
    }
  }
}

}  // namespace
}  // namespace Ostrel
