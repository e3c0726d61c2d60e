// The one place where a test stands between the game and its disk: every call that writes, through the file
// layer and through SQLite alike, is told to it first, and it may fail the call as a failing disk would.
//
// SQLite's calls pass through a file system of SQLite's own (a VFS) that wraps the usual one, as SQLite's own
// crash tests do. It is made the default once, for the rest of the process: a connection may outlive the
// disk that it was opened on, and then its calls pass untold.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/Files.h"

namespace Ostrel {

/// The calls that a test's disk is told of. The file layer makes all but `Commit` and `Truncate`; SQLite
/// makes all but `OpenToWrite`, `Rename` and `Link`. A `Commit` is the write to the saved game's log that
/// commits a transaction; a `Link` gives a file a second name.
enum class DiskCall { OpenToWrite, Write, Sync, Rename, Link, Commit, Truncate, Remove };

/// As the tests tell it: "open", "write" and so on.
const char* DiskCallName(DiskCall call);

/// One at a time. A disk calls `Start` once it can take calls, and `Stop` before it can no longer.
class TestDisk : IFileCalls {
 public:
  TestDisk() = default;
  TestDisk(const TestDisk&) = delete;
  TestDisk& operator=(const TestDisk&) = delete;
  ~TestDisk() override;

  /// Just before the call, from whichever thread makes it. The `errno` to fail it with, or 0.
  virtual int Before(DiskCall call, const std::string& path) = 0;

 protected:
  void Start();
  void Stop();

 private:
  int Before(FileCall call, const std::string& path) final;
};

/// Lets every call go through, and keeps each as "<call> <path>", in order, the path relative to `folder`;
/// the calls of files outside it are passed over.
class DiskCallLog : public TestDisk {
 public:
  explicit DiskCallLog(std::string folder);
  ~DiskCallLog() override { Stop(); }

  std::vector<std::string> Calls() const;
  int Before(DiskCall call, const std::string& path) override;

 private:
  std::string _folder;
  mutable std::mutex _mutex;
  std::vector<std::string> _calls;
};

/// Tells the syncs that would hold up a frame: those made on the thread that made it, the main thread of a
/// test's game, from everything that may sync, the saved game, the preferences and the level's record alike.
class MainThreadSyncs : public TestDisk {
 public:
  MainThreadSyncs() { Start(); }
  ~MainThreadSyncs() override { Stop(); }

  /// The syncs until `Disarm` are counted.
  void Arm();
  struct Counted {
    /// The paths of those made on the main thread.
    std::vector<std::string> onMainThread;
    /// On any thread.
    int all = 0;
  };
  Counted Disarm();

  int Before(DiskCall call, const std::string& path) override;

 private:
  const std::thread::id _main = std::this_thread::get_id();
  std::atomic<bool> _armed = false;
  std::atomic<int> _all = 0;
  /// Touched on the main thread alone.
  std::vector<std::string> _onMainThread;
};

}  // namespace Ostrel
