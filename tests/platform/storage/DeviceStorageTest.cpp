/*
 * Exercises the preferences store, the protected store and the device id against crashes, damaged
 * files, links and disks that refuse calls. The usual pattern is to change a store and then open a
 * fresh one on the same path, because the second shows what really reached the disk. Rewrites and
 * key writes finish off the main thread, so tests call Step or Await before they read back. Faults
 * come from disk hooks or from bad bytes written straight into the file.
 */
#include "platform/storage/DeviceStorage.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "support/FullDisk.h"
#include "support/TestDisk.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {
namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct StorageTest : testing::Test, TestRuntime {
  std::string PathOf(const std::string& name) const { return dataDir.Path() + "/" + name; }
  /// Where the store's damaged file of that count is kept.
  std::string AsideName(int copy) const {
    // The first copy carries no number: 1 gives "store.damaged", 2 gives "store.damaged2".
    return path + ".damaged" + (copy == 1 ? "" : std::to_string(copy));
  }
  const std::string path = PathOf("store");
};

TEST_F(StorageTest, ChangesSurviveAKillWithoutASave) {
  const pid_t child = fork();
  if (child == 0) {
    PreferencesStore store(path);
    store.SetInt("level", 3);
    store.SetInt("level", -4);
    store.SetFloat("volume", 1);
    store.SetString("name", "two\nlines \"é\"");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    // SIGKILL cannot be caught, so no destructor or exit handler gets to flush; whatever the store
    // had not yet handed to the system is lost.
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);

  const PreferencesStore store(path);
  EXPECT_EQ(store.GetInt("level"), -4);
  EXPECT_EQ(store.GetFloat("volume"), 1);
  EXPECT_EQ(store.GetString("name"), "two\nlines \"é\"");
  EXPECT_FALSE(store.HasKey("gone"));
  // "name" holds a string, so reading it as an integer gives the caller's default instead of a
  // conversion or an error.
  EXPECT_EQ(store.GetInt("name", 7), 7);
}

TEST_F(StorageTest, ATornLastLineCostsOnlyThatChange) {
  // The second line stops inside its string and has no newline; a change appended straight behind
  // it would become part of the damage.
  Files::WriteAtomically(path, "[\"kept\",1]\n[\"torn\",\"hal");
  PreferencesStore(path).SetInt("later", 2);

  const PreferencesStore store(path);
  EXPECT_EQ(store.GetInt("kept"), 1);
  EXPECT_EQ(store.GetInt("later"), 2);
  EXPECT_FALSE(store.HasKey("torn"));
}

TEST_F(StorageTest, ALineThatCannotBeReadCostsOnlyItselfAndEveryDamagedFileIsKept) {
  // In the fourth case, the line cut inside its string must not swallow "b" on the next one. In
  // the last, "a" is set and then deleted by its one-element line, while "c" stays 3 because the
  // unreadable line after it is dropped and does not count as a deletion.
  const std::pair<std::string, std::map<std::string, int>> cases[] = {
      {"rubbish", {}},
      {"[\"a\",{}]\n", {}},
      {"[\"a\",1]\n[7]\n", {{"a", 1}}},
      {"[\"a\n[\"b\",1]\n", {{"b", 1}}},
      {"[\"a\",1]\n\xff rubbish\n[\"b\",2]\n[\"a\"]\n[\"c\",3]\n[\"c\",{}]\n", {{"b", 2}, {"c", 3}}},
  };
  for (int copy = 1; const auto& [damaged, kept] : cases) {
    Files::WriteAtomically(path, damaged);
    PreferencesStore(path).SetInt("fresh", 1);

    const PreferencesStore store(path);
    std::map<std::string, int> values;
    for (const std::string& key : store.Keys()) values[key] = store.GetInt(key);
    EXPECT_EQ(values.extract("fresh").mapped(), 1);
    EXPECT_EQ(values, kept) << damaged;
    // Each damaged file is kept once, beside those before it.
    EXPECT_EQ(Files::TryRead(AsideName(copy++)), damaged);
    // Two stores have been opened on the file by now. That the next name, "store.damaged2" after
    // the first case, is still free shows that the first opening repaired the file and the second
    // found nothing to set aside.
    EXPECT_FALSE(fs::exists(AsideName(copy))) << damaged;
    if (!kept.empty()) EXPECT_THAT(log.warnings, Contains(HasSubstr("cannot be read and were dropped")));
  }
}

TEST_F(StorageTest, ZerosAreDamageUnlessTheyOnlyEndTheFile) {
  const std::string zeros(4096, '\0');
  Files::WriteAtomically(path, "[\"kept\",1]\n" + zeros);
  EXPECT_EQ(PreferencesStore(path).GetInt("kept"), 1);
  // ElementsAre allows this one warning only, so a file whose zeros merely follow readable lines
  // is not reported as set aside.
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("4096 bytes were dropped")));

  Files::WriteAtomically(path, zeros);
  // Read access for others is added first, so that the copy's 0600 mode proves it was narrowed and
  // not just carried over.
  fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  EXPECT_FALSE(PreferencesStore(path).HasKey("kept"));
  EXPECT_EQ(Files::TryRead(path + ".damaged"), zeros);
  EXPECT_EQ(fs::status(path + ".damaged").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(log.warnings.back(), HasSubstr(path + " is damaged and was set aside"));
}

TEST_F(StorageTest, AFileTheGameOpensLosesOthersModesButKeepsTheUsersOwn) {
  using enum fs::perms;
  // Modes are only narrowed: 0777 becomes 0600, and 0444 becomes 0400 without gaining the write
  // bit.
  const std::pair<fs::perms, fs::perms> cases[] = {
      {all, owner_read | owner_write},
      {owner_read | group_read | others_read, owner_read},
      {owner_read, owner_read},
  };
  for (const auto& [before, after] : cases) {
    Files::WriteAtomically(path, "");
    fs::permissions(path, before);
    Files::CreatePrivateFile(path);
    EXPECT_EQ(fs::status(path).permissions(), after) << static_cast<int>(before);
  }
}

TEST_F(StorageTest, AFileThatIsALinkIsRefusedAndWhereItLeadsIsLeftAlone) {
  const std::string elsewhere = PathOf("elsewhere");
  Files::WriteAtomically(elsewhere, "[\"a\",1]\n");
  fs::permissions(elsewhere, fs::perms::all);
  fs::create_symlink(elsewhere, path);
  const std::pair<const char*, std::function<void()>> uses[] = {
      {"read", [this] { Files::TryRead(path); }},
      {"made private", [this] { Files::CreatePrivateFile(path); }},
      {"appended to", [this] { FileDescriptor(path, O_WRONLY | O_APPEND); }},
      {"opened as preferences", [this] { PreferencesStore{path}; }},
  };
  for (const auto& [use, act] : uses) {
    EXPECT_THAT(act, testing::ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr("it is a link")))) << use;
  }
  EXPECT_EQ(Files::TryRead(elsewhere), "[\"a\",1]\n");
  EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms::all);
  EXPECT_TRUE(fs::is_symlink(path));
}

TEST_F(StorageTest, ANumberThatNoValueHoldsIsDamage) {
  // The last two numbers fail by range and not by form: -2147483649 is one below the smallest int,
  // and 1e39 is above the largest float, about 3.4e38.
  for (int copy = 1;
       const std::string& number : {std::string(100, '9'), std::string("-2147483649"), std::string("1e39")}) {
    const std::string damaged = "[\"started-level\"," + number + "]\n";
    Files::WriteAtomically(path, damaged);
    PreferencesStore(path).SetInt("fresh", 1);
    EXPECT_EQ(Files::TryRead(AsideName(copy++)), damaged);
    EXPECT_FALSE(PreferencesStore(path).HasKey("started-level")) << number;
  }
  Files::WriteAtomically(path, "[\"a\",-2147483648]\n[\"b\",3e38]\n");
  const PreferencesStore store(path);
  EXPECT_EQ(store.GetInt("a"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetFloat("b"), 3e38f);
}

TEST_F(StorageTest, LinesReadQuicklyReadAsTheParserReadsThem) {
  // A blank after the bracket leaves each line to the parser.
  const std::string lines[] = {
      R"(["a",1])",
      R"(["a",-0])",
      R"(["a",-2147483648])",
      R"(["a",2147483648])",
      R"(["a",01])",
      R"(["a",1.5])",
      R"(["a",1e3])",
      R"(["a","text"])",
      R"(["a","é"])",
      R"(["a","tab	x"])",
      R"(["a",""])",
      R"(["a"])",
      R"(["",1])",
      R"(["a",1]x)",
      R"(["a",])",
      R"(["a","b"])" + std::string("]"),
      R"(["a",null])",
      R"(["a",true])",
      R"(["a",1,2])",
      R"([1,1])",
  };
  const auto read = [this](const std::string& line) {
    // The earlier value 7 tells the outcomes apart: a dropped line leaves 7 in place, while the
    // one-element line deletes the key and gives "false -1 -1 -".
    Files::WriteAtomically(path, "[\"kept\",1]\n[\"a\",7]\n" + line + "\n");
    const PreferencesStore store(path);
    return fmt::format("{} {} {} {}", store.HasKey("a"), store.GetInt("a", -1), store.GetFloat("a", -1),
                       store.GetString("a", "-"));
  };
  for (const std::string& line : lines) {
    // No expected values are listed; the parser's own reading of the same line is the reference,
    // so a quick reader that took 01 for a number where the parser refuses it would fail.
    EXPECT_EQ(read(line), read("[ " + line.substr(1))) << line;
  }
}

TEST_F(StorageTest, ALineLongerThanAnyTheGameWritesIsDamageAndTheRestIsKept) {
  const std::string longLine = "[\"long\",\"" + std::string(size_t{17} * 1024 * 1024, 'x') + "\"]\n";
  // The tail is the long line cut at 100 bytes, with no newline. It does not count as a change, so
  // the warning speaks of four: "a", "long", and "b" twice.
  const std::string file = "[\"a\",1]\n" + longLine + "[\"b\",2]\n[\"b\",2]\n" + longLine.substr(0, 100);
  Files::WriteAtomically(path, file);
  {
    const PreferencesStore store(path);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(store.GetInt("b"), 2);
  }
  EXPECT_THAT(log.warnings, Contains(HasSubstr("1 of the 4 changes")));
  EXPECT_EQ(Files::TryRead(AsideName(1)), file);
  EXPECT_LT(fs::file_size(path), 100);
}

TEST_F(StorageTest, HistoryIsDroppedAtTheNextStart) {
  {
    PreferencesStore store(path);
    for (int i = 0; i < 100; ++i) store.SetString("text", std::string(1000 + i, 'x'));
  }
  EXPECT_EQ(PreferencesStore(path).GetString("text").size(), 1099);
  // The 100 values add up to more than 100,000 bytes. The last has 1099 and its line about a dozen
  // more, so 1200 leaves room for one value and not for two.
  EXPECT_LT(fs::file_size(path), 1200);
}

TEST_F(StorageTest, ARefusedChangeIsLoggedAndWrittenWithTheNext) {
  PreferencesStore store(PathOf("missing/store"));
  store.SetInt("first", 1);
  EXPECT_EQ(log.errors.size(), 1);

  Files::CreateFolder(PathOf("missing"));
  store.SetInt("second", 2);
  // The rewrite that it takes reaches the disk off the frame.
  Step();
  EXPECT_EQ(PreferencesStore(PathOf("missing/store")).GetInt("first"), 1);
}

TEST_F(StorageTest, ChangesThatAFullDiskRefusedAreKeptAndWrittenOnceThereIsSpace) {
  PreferencesStore store(path);
  store.SetInt("level", 1);
  {
    const FullDisk full;
    store.SetInt("level", 2);
    store.SetString("won", "16");
    store.Save();
    EXPECT_TRUE(store.HasRefusedChanges());
    EXPECT_EQ(store.GetInt("level"), 2);
    // What a refused rewrite had begun takes none of the space that is left.
    EXPECT_FALSE(fs::exists(path + ".new"));
  }
  EXPECT_EQ(log.errors.size(), 1) << "once for the whole spell";
  EXPECT_EQ(PreferencesStore(path).GetInt("level"), 1);

  // Save alone has to bring the held changes back; no new change is made after the disk has space
  // again.
  store.Save();
  Step();
  EXPECT_FALSE(store.HasRefusedChanges());
  const PreferencesStore next(path);
  EXPECT_EQ(next.GetInt("level"), 2);
  EXPECT_EQ(next.GetString("won"), "16");
}

TEST_F(StorageTest, ARewriteWaitsForTheDiskOffTheFrameAndTheChangesMadeMeanwhileFollowIt) {
  PreferencesStore store(path);
  store.SetInt("level", 1);
  MainThreadSyncs disk;
  disk.Arm();
  store.DeleteAll();
  // This change and the next are made while the rewrite begun by DeleteAll may still be under way.
  // They must land after it, or they would be wiped together with the old contents.
  store.SetInt("level", 2);
  store.SetString("won", "16");
  EXPECT_TRUE(Await(store.SaveAndWait()));
  const auto syncs = disk.Disarm();
  EXPECT_THAT(syncs.onMainThread, IsEmpty());
  // The total must be above zero, or the empty list would also pass if nothing had been synced at
  // all.
  EXPECT_GT(syncs.all, 0);
  const PreferencesStore next(path);
  EXPECT_THAT(next.Keys(), ElementsAre("level", "won"));
  EXPECT_EQ(next.GetInt("level"), 2);
}

/// Refuses the sync of the rewrite's draft, as a failing disk would, until mended.
struct DraftSyncRefused : TestDisk {
  // Started in this class's constructor and stopped in its destructor, so the hook is not called
  // on a part that is not built yet or already gone.
  DraftSyncRefused() { Start(); }
  ~DraftSyncRefused() override { Stop(); }
  int Before(DiskCall call, const std::string& path) override {
    // The returned error number makes the call fail; 0 lets it go through. Only the draft is hit,
    // so a sync of the file itself still works.
    return refusing && call == DiskCall::Sync && path.ends_with(".new") ? EIO : 0;
  }
  // Atomic because the test changes it on the main thread while the rewrite's sync runs on
  // another.
  std::atomic<bool> refusing = true;
};

TEST_F(StorageTest, ARewriteThatCannotTakeTheFilesPlaceKeepsTheChangesForTheNextSave) {
  PreferencesStore store(path);
  store.SetInt("level", 1);
  DraftSyncRefused disk;
  store.DeleteAll();
  store.SetInt("level", 2);
  EXPECT_FALSE(Await(store.SaveAndWait()));
  EXPECT_TRUE(store.HasRefusedChanges());
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr(path + ".new")));
  EXPECT_FALSE(fs::exists(path + ".new"));
  // The rewrite failed before the draft replaced the file, so the old contents are still whole.
  EXPECT_EQ(PreferencesStore(path).GetInt("level"), 1);

  disk.refusing = false;
  EXPECT_TRUE(Await(store.SaveAndWait()));
  EXPECT_FALSE(store.HasRefusedChanges());
  EXPECT_EQ(log.errors.size(), 1);
  const PreferencesStore next(path);
  EXPECT_THAT(next.Keys(), ElementsAre("level"));
  EXPECT_EQ(next.GetInt("level"), 2);
}

TEST_F(StorageTest, SecretsAreEncryptedUnderAPrivateKey) {
  ProtectedStore().Set("token", "open sesame");
  Await(ProtectedStore().KeyWritten());
  EXPECT_EQ(ProtectedStorage(dataDir.Path()).Get("token"), "open sesame");
  EXPECT_EQ(fs::status(PathOf("protected.key")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  const std::string sealed = *Files::TryRead(PathOf("protected.jsonl"));
  EXPECT_THAT(sealed, Not(HasSubstr("sesame")));
  // The sealed line is repeated with only its name changed. It must not open as "other": a sealed
  // value is bound to the name it was stored under.
  Files::WriteAtomically(PathOf("protected.jsonl"), sealed + ReplaceAll(sealed, "token", "other"));
  EXPECT_EQ(ProtectedStorage(dataDir.Path()).Get("other"), std::nullopt);

  Files::WriteAtomically(PathOf("protected.key"), "short");
  ProtectedStorage afterLoss(dataDir.Path());
  afterLoss.Set("new", "");
  EXPECT_EQ(afterLoss.Get("token"), std::nullopt);
  EXPECT_EQ(afterLoss.Get("new"), "");
}

TEST_F(StorageTest, ProtectedValuesThatCannotBeOpenedAreSetAsideWithTheirKey) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& key) { key[3] ^= 1; },
      [](std::string& key) { key.assign(key.size(), '\0'); },
      [](std::string& key) { key.clear(); },
  };
  for (int at = 0; const auto& damage : damages) {
    const std::string folder = Files::CreateFolder(PathOf(std::to_string(at++)));
    ProtectedStorage(folder).Set("token", "open sesame");
    std::string key = *Files::TryRead(folder + "/protected.key");
    const std::string sealed = *Files::TryRead(folder + "/protected.jsonl");
    damage(key);
    Files::WriteAtomically(folder + "/protected.key", key);
    log.warnings.clear();

    ProtectedStorage damaged(folder);
    EXPECT_EQ(damaged.Get("token"), std::nullopt);
    EXPECT_EQ(Files::TryRead(folder + "/protected.key.damaged"), key);
    EXPECT_EQ(Files::TryRead(folder + "/protected.jsonl.damaged"), sealed);
    EXPECT_THAT(log.warnings, Contains(HasSubstr("1 of the 1 protected values cannot be opened")));
    damaged.Set("later", "kept");
    Await(damaged.KeyWritten());
    EXPECT_EQ(ProtectedStorage(folder).Get("later"), "kept");
  }

  // A tampered value leaves the key, and the other values, as they were.
  ProtectedStore().Set("token", "open sesame");
  Await(ProtectedStore().KeyWritten());
  const std::string key = *Files::TryRead(PathOf("protected.key"));
  const std::string sealed = *Files::TryRead(PathOf("protected.jsonl"));
  Files::WriteAtomically(PathOf("protected.jsonl"), sealed + ReplaceAll(sealed, "token", "other"));
  log.warnings.clear();
  EXPECT_EQ(ProtectedStorage(dataDir.Path()).Get("token"), "open sesame");
  // The second opening adds no warning, because the first has already set the file aside and
  // dropped the line that did not open.
  EXPECT_EQ(ProtectedStorage(dataDir.Path()).Get("token"), "open sesame");
  EXPECT_EQ(Files::TryRead(PathOf("protected.key")), key);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("1 of the 2 protected values cannot be opened"),
                                        HasSubstr("protected.jsonl is damaged and was set aside")));
}

/// Refuses every write of the file named `name` until mended, as a folder that the user locked would.
struct FileRefused : TestDisk {
  explicit FileRefused(std::string name) : name(std::move(name)) { Start(); }
  ~FileRefused() override { Stop(); }
  int Before(DiskCall call, const std::string& path) override {
    // Looking for the name anywhere in the path also catches a draft such as "device-id.new",
    // which would be written before the file appears under its own name.
    return refusing && call == DiskCall::OpenToWrite && path.find("/" + name) != std::string::npos ? EACCES
                                                                                                   : 0;
  }
  std::string name;
  std::atomic<bool> refusing = true;
};

TEST_F(StorageTest, TheIdAndTheKeyAreKnownAtOnceAndARefusedWriteFailsUntilOneGoesThrough) {
  {
    FileRefused disk("device-id");
    const std::string id = DeviceId();
    EXPECT_FALSE(id.empty());
    // Waiting is what reports the failure; the id itself was handed out before. Asking again
    // further down makes another attempt.
    EXPECT_THROW(Await(DeviceIdWritten()), FileError);
    EXPECT_FALSE(fs::exists(PathOf("device-id")));
    // Nothing has named it yet, so the same id is written again.
    disk.refusing = false;
    Await(DeviceIdWritten());
    EXPECT_EQ(DeviceId(), id);
    EXPECT_EQ(Files::TryRead(PathOf("device-id")), id + '\n');
  }
  // A key that never reached the disk opens nothing, and the next value seals under one that does.
  FileRefused disk("protected.key");
  ProtectedStore().Set("token", "lost");
  EXPECT_EQ(ProtectedStore().Get("token"), "lost");
  EXPECT_THROW(Await(ProtectedStore().KeyWritten()), FileError);
  // The value was readable while the key's write was pending. Once that write has failed, the key
  // is given up with what it sealed, so the token reads as missing.
  EXPECT_EQ(ProtectedStore().Get("token"), std::nullopt);
  disk.refusing = false;
  ProtectedStore().Set("token", "kept");
  Await(ProtectedStore().KeyWritten());
  EXPECT_EQ(ProtectedStorage(dataDir.Path()).Get("token"), "kept");
}

TEST(DeviceStorageTest, DeleteAllClearsBothStoresAndKeepsTheId) {
  const TempDir folder;
  const SystemClock clock;
  const Runtime runtime(clock, NullLog(), 1);
  std::string id;
  {
    const DeviceStorage storage(folder.Path());
    id = DeviceId();
    Preferences().SetInt("level", 3);
    ProtectedStore().Set("token", "secret");
    // "level" and the token are set before the deletion and must go; "after" is set behind it and
    // must stay.
    DeleteAllPreferences();
    Preferences().SetInt("after", 1);
  }
  const DeviceStorage storage(folder.Path());
  EXPECT_EQ(DeviceId(), id);
  EXPECT_FALSE(Preferences().HasKey("level"));
  EXPECT_TRUE(Preferences().HasKey("after"));
  EXPECT_EQ(ProtectedStore().Get("token"), std::nullopt);
}

TEST(DeviceStorageTest, DeleteAllRemovesAReservedFileThatIsBeingWritten) {
  const TempDir folder;
  const SystemClock clock;
  Runtime runtime(clock, NullLog(), 1);
  DeviceStorage storage(folder.Path());
  const Task<> written = storage.Reserved("record", 64).Write("old account");
  // The write has been started but not awaited. The deletion must win over it, or the old record
  // would reappear once the disk work is done.
  DeleteAllPreferences();
  runtime.Tasks().Disk().HandOverAll();
  EXPECT_TRUE(written.IsDone());
  EXPECT_FALSE(std::filesystem::exists(storage.ReservedFilePath("record")));
  EXPECT_EQ(storage.Reserved("record", 64).Read(), "");
}

TEST_F(StorageTest, AFolderHasOneUserAtATime) {
  {
    const FolderLock lock(path);
    // Both locks are taken in one process, so the lock has to refuse its own holder too, not just
    // other processes.
    EXPECT_THROW(FolderLock{path}, InvalidOperationError);
  }
  EXPECT_NO_THROW(FolderLock{path});
}

}  // namespace
}  // namespace Ostrel
