// A disk that refuses chosen writes of the game, in its own files and in its saved game, for tests of what
// the game does when a write fails.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// While it lives, every write through the file layer and through SQLite is counted, and those chosen fail.
/// A write is an opening to write, a write, a sync, a rename, or a truncation of the saved game; the write
/// that commits a transaction of the saved game is told apart as a commit. One at a time.
class FailingDisk {
 public:
  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  /// The `nth` write from now on, counted from 1, fails with the `errno` `error`; with `every`, so does each
  /// one after it.
  void Fail(int nth, int error, bool every = false);
  /// Every write goes through again.
  void Mend() { _error = 0; }
  /// Each write since the disk was made, as "call path", in order.
  const std::vector<std::string>& Writes() const { return _writes; }

  /// The `errno` with which this write fails, or 0.
  int Decide(const char* call, const std::string& path);

 private:
  std::vector<std::string> _writes;
  size_t _failFrom = 0;
  bool _every = false;
  int _error = 0;
};

}  // namespace Ostrel
