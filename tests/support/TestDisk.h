// The one place where a test stands between the game and its disk: every call that writes, through the file
// layer and through SQLite alike, is told to it first, and it may fail the call as a failing disk would.
//
// SQLite's calls pass through a file system of SQLite's own (a VFS) that wraps the usual one, as SQLite's own
// crash tests do. It is made the default once, for the rest of the process: a connection may outlive the
// disk that it was opened on, and then its calls pass untold.
#pragma once

#include <string>

#include "platform/storage/Files.h"

namespace Ostrel {

/// The calls that a test's disk is told of. The file layer makes the first four; SQLite makes all but
/// `OpenToWrite` and `Rename`. A `Commit` is the write to the saved game's log that commits a transaction.
enum class DiskCall { OpenToWrite, Write, Sync, Rename, Commit, Truncate, Remove };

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

}  // namespace Ostrel
