#include "platform/storage/DeviceStorage.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct StorageTest : testing::Test, TestRuntime {
  std::string PathOf(const std::string& name) const { return dataDir.Path() + "/" + name; }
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
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);

  const PreferencesStore store(path);
  EXPECT_EQ(store.GetInt("level"), -4);
  EXPECT_EQ(store.GetFloat("volume"), 1);
  EXPECT_EQ(store.GetString("name"), "two\nlines \"é\"");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("name", 7), 7);
}

TEST_F(StorageTest, ATornLastLineCostsOnlyThatChange) {
  Files::WriteAtomically(path, "[\"kept\",1]\n[\"torn\",\"hal");
  PreferencesStore(path).SetInt("later", 2);

  const PreferencesStore store(path);
  EXPECT_EQ(store.GetInt("kept"), 1);
  EXPECT_EQ(store.GetInt("later"), 2);
  EXPECT_FALSE(store.HasKey("torn"));
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndGivesDefaults) {
  for (const char* damaged : {"rubbish", "[\"a\",1]\n[7]\n", "[\"a\",{}]\n", "[\"a\n[\"b\",1]\n"}) {
    Files::WriteAtomically(path, damaged);
    PreferencesStore(path).SetInt("fresh", 1);

    EXPECT_EQ(Files::TryRead(path + ".damaged"), damaged);
    EXPECT_EQ(Files::TryRead(path), "[\"fresh\",1]\n");
    EXPECT_FALSE(PreferencesStore(path).HasKey("a"));
  }
}

TEST_F(StorageTest, HistoryIsDroppedAtTheNextStart) {
  {
    PreferencesStore store(path);
    for (int i = 0; i < 100; ++i) store.SetString("text", std::string(1000 + i, 'x'));
  }
  EXPECT_EQ(PreferencesStore(path).GetString("text").size(), 1099);
  EXPECT_LT(fs::file_size(path), 1200);
}

TEST_F(StorageTest, ARefusedChangeIsLoggedAndWrittenWithTheNext) {
  PreferencesStore store(PathOf("missing/store"));
  store.SetInt("first", 1);
  EXPECT_EQ(log.errors.size(), 1);

  Files::CreateFolder(PathOf("missing"));
  store.SetInt("second", 2);
  EXPECT_EQ(PreferencesStore(PathOf("missing/store")).GetInt("first"), 1);
}

TEST_F(StorageTest, SecretsAreEncryptedUnderAPrivateKey) {
  ProtectedStore().Set("token", "open sesame");
  EXPECT_EQ(ProtectedStorage(dataDir.Path()).Get("token"), "open sesame");
  EXPECT_EQ(fs::status(PathOf("protected.key")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  const std::string sealed = *Files::TryRead(PathOf("protected.jsonl"));
  EXPECT_THAT(sealed, Not(HasSubstr("sesame")));
  Files::WriteAtomically(PathOf("protected.jsonl"), sealed + ReplaceAll(sealed, "token", "other"));
  EXPECT_EQ(ProtectedStorage(dataDir.Path()).Get("other"), std::nullopt);

  Files::WriteAtomically(PathOf("protected.key"), "short");
  ProtectedStorage afterLoss(dataDir.Path());
  afterLoss.Set("new", "");
  EXPECT_EQ(afterLoss.Get("token"), std::nullopt);
  EXPECT_EQ(afterLoss.Get("new"), "");
}

TEST(DeviceStorageTest, DeleteAllClearsBothStoresAndKeepsTheId) {
  const TempDir folder;
  const SystemClock clock;
  const Runtime runtime(clock, NullLog(), 1, folder.Path());
  std::string id;
  {
    const DeviceStorage storage(folder.Path());
    id = DeviceId();
    Preferences().SetInt("level", 3);
    ProtectedStore().Set("token", "secret");
    DeleteAllPreferences();
    Preferences().SetInt("after", 1);
  }
  const DeviceStorage storage(folder.Path());
  EXPECT_EQ(DeviceId(), id);
  EXPECT_FALSE(Preferences().HasKey("level"));
  EXPECT_TRUE(Preferences().HasKey("after"));
  EXPECT_EQ(ProtectedStore().Get("token"), std::nullopt);
}

TEST_F(StorageTest, AFolderHasOneUserAtATime) {
  {
    const FolderLock lock(path);
    EXPECT_THROW(FolderLock{path}, InvalidOperationError);
  }
  EXPECT_NO_THROW(FolderLock{path});
}

}  // namespace
}  // namespace Ostrel
