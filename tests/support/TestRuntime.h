// A runtime on a virtual clock with a temporary data folder, for tests of anything that waits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Runtime.h"
#include "platform/storage/DeviceStorage.h"

namespace Ostrel {

/// Keeps every line, so that tests can look for one.
class RecordingLogger : public IAppLogger {
 public:
  void Write(LogLevel level, std::string_view line) override;
  std::vector<std::string> infos, warnings, errors;
};

/// A folder that is removed with its contents at the end.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

class TestRuntime {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  explicit TestRuntime(uint64_t seed = 1);
  virtual ~TestRuntime() = default;

  /// Runs one frame.
  virtual void Step();
  void RunFor(float seconds);

  /// Runs frames until `task` ends and gives its result. Throws when it takes over two minutes of game time.
  template <class T>
  T Await(const Task<T>& task) {
    RunUntilDone(task);
    return task.Result();
  }

  TempDir dataDir;
  ManualClock clock{*ParseUtc("2027-01-04T12:00:00Z")};
  RecordingLogger log;
  Runtime runtime;
  DeviceStorage storage{dataDir.Path()};

 private:
  void RunUntilDone(const Task<>& task);
};

}  // namespace Ostrel
