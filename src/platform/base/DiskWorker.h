// The one hand-over between threads: a worker that does, one at a time and in the order sent, the work that
// waits for the disk, and whose results the main thread takes at the start of a frame.
//
// The game's own logic stays on the main thread. What runs on the worker touches only what its sender keeps
// for it, and its log lines are held and written on the main thread at the hand-over, so that a log reads the
// same in every run of a seed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace Ostrel {

class DiskWorker {
 public:
  DiskWorker() = default;
  DiskWorker(const DiskWorker&) = delete;
  /// Finishes what was sent first: nothing sent is dropped.
  ~DiskWorker();

  /// Runs `work` on the worker after everything sent before it; `handOver` runs on the main thread at the
  /// first `HandOver` after `work` has ended. `work` may not throw.
  void Post(std::function<void()> work, std::function<void()> handOver);

  /// On the main thread: writes the log lines of each finished work and runs its hand-over, in the order
  /// sent. A hand-over that throws ends it with that failure, and those after it wait for the next.
  void HandOver();

  /// Blocks until all that was sent has run, so that the next `HandOver` takes it all: the driver calls it
  /// between frames, outside their measured work, to make every answer arrive at the same frame in every run.
  void WaitUntilIdle();
  /// Waits as above, then hands it all over: what the driver and the tests do before a run's first frame,
  /// so that what its construction sent, as the opening of the saved game, has ended or failed by then.
  void HandOverAll();

  /// Sent and not yet handed over.
  bool HasWork() const { return _unhanded > 0; }

  /// Whether the calling thread is a worker's, as a test's disk asks to tell the worker's syncs from others.
  static bool OnWorker();

 private:
  struct Job {
    std::function<void()> work;
    std::function<void()> handOver;
    std::vector<std::pair<LogLevel, std::string>> lines;
  };

  void Run(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<Job> _sent;
  std::deque<Job> _finished;
  bool _working = false;
  /// Counted on the main thread alone.
  uint64_t _unhanded = 0;
  /// Started by the first work, so that a run that sends none makes no thread.
  std::jthread _thread;
};

}  // namespace Ostrel
