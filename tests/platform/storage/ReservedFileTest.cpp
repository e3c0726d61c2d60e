// A reserved file takes its changes in place, also on a disk that has filled up since its room was taken.
#include "platform/storage/ReservedFile.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Errors.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferencesStore.h"
#include "support/FullDisk.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {
namespace fs = std::filesystem;

constexpr size_t kCapacity = 4096;

struct ReservedFileTest : testing::Test, TestRuntime {
  const std::string path = dataDir.Path() + "/test.record";
  ReservedFile file{path, kCapacity};
};

TEST_F(ReservedFileTest, AChangeOnAFullDiskGoesThroughOnceTheFileHasItsRoom) {
  file.Write("started");
  const auto room = fs::file_size(path);
  {
    const FullDisk full(room);
    for (const std::string& change : {std::string("won"), std::string(kCapacity, 'x'), std::string()}) {
      file.Write(change);
      EXPECT_EQ(ReservedFile(path, kCapacity).Read(), change);
    }
    EXPECT_EQ(fs::file_size(path), room) << "the file never grows";
    // A file that has no room yet cannot take it there.
    ReservedFile other(dataDir.Path() + "/other.record", 2 * kCapacity);
    EXPECT_THROW(other.Write("won"), Error);
  }
  EXPECT_THROW(file.Write(std::string(kCapacity + 1, 'x')), Error);
  EXPECT_EQ(file.Read(), "") << "a change that was not taken leaves no older state behind";
}

TEST_F(ReservedFileTest, AChangeThatWasCutOffLeavesTheOneBefore) {
  for (const char* change : {"started", "won", "sent"}) file.Write(change);
  // The newest copy loses its last byte, as when the power fails while it is written.
  std::string stored = *Files::TryRead(path);
  const size_t newest = stored.find("sent");
  stored[newest + 3] = 'x';
  std::ofstream(path, std::ios::binary) << stored;

  ReservedFile reread(path, kCapacity);
  EXPECT_EQ(reread.Read(), "won");
  reread.Write("sent again");
  EXPECT_EQ(ReservedFile(path, kCapacity).Read(), "sent again");

  std::ofstream(path, std::ios::binary) << std::string(stored.size(), '\0');
  EXPECT_EQ(ReservedFile(path, kCapacity).Read(), "") << "a file that no copy of reads holds none";
  EXPECT_EQ(ReservedFile(path, 2 * kCapacity).Read(), "") << "nor one of another size";
}

/// Runs `test` in a child with a file system of its own, of `bytes`, mounted at `folder`. Exits 77 where the
/// machine does not allow it.
int OnASmallFileSystem(const std::string& folder, const char* bytes, const std::function<bool()>& test) {
  const pid_t child = fork();
  if (child == 0) {
    const bool mounted =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + bytes).c_str()) == 0;
    _exit(!mounted ? 77 : test() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ReservedFileTest, OnAReallyFullFileSystemTheFileTakesItsChangeAndAJournalCannot) {
  const std::string folder = dataDir.Path() + "/small";
  fs::create_directory(folder);
  const int outcome = OnASmallFileSystem(folder, "256k", [&] {
    ReservedFile onIt(folder + "/level.record", kCapacity);
    onIt.Write("started");
    PreferencesStore journal(folder + "/preferences.jsonl");
    {
      // Fills every page that is left.
      const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
      const std::string page(4096, '.');
      while (write(filler, page.data(), page.size()) > 0) {
      }
      close(filler);
    }
    journal.SetString("won", std::string(8192, 'x'));
    onIt.Write("won");
    return journal.HasRefusedChanges() && ReservedFile(folder + "/level.record", kCapacity).Read() == "won";
  });
  if (outcome == 77) GTEST_SKIP() << "This machine does not let the test mount a file system of its own.";
  EXPECT_EQ(outcome, 0);
}

}  // namespace
}  // namespace Ostrel
