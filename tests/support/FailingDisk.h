// A disk that refuses chosen writes of the game, in its own files and in its saved game, for tests of what
// the game does when a write fails.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "support/TestDisk.h"

namespace Ostrel {

/// While it lives, every write through the file layer and through SQLite is counted, and those chosen fail.
/// A write is an opening to write, a write, a sync, a rename, a second name, or a truncation of the saved
/// game; the write that commits a transaction of the saved game is told apart as a commit. One at a time.
class FailingDisk : TestDisk {
 public:
  FailingDisk() { Start(); }
  ~FailingDisk() override { Stop(); }

  /// The `nth` write from now on, counted from 1, fails with the `errno` `error`; with `every`, so does each
  /// one after it.
  void Fail(int nth, int error, bool every = false);
  /// Every write goes through again.
  void Mend();
  /// Each write since the disk was made, as "call path", in order.
  std::vector<std::string> Writes() const;

  int Before(DiskCall call, const std::string& path) override;

 private:
  /// The preferences sync on a thread of their own.
  mutable std::mutex _mutex;
  std::vector<std::string> _writes;
  size_t _failFrom = 0;
  bool _every = false;
  int _error = 0;
};

}  // namespace Ostrel
