/*
 * Passes jobs from `_sent` through one worker thread to `_finished`, from which `HandOver` takes
 * them. `_mutex` guards both queues and `_working`, and is held neither while a work runs nor
 * while a hand-over does, so either can take its time without blocking `Post`.
 */
#include "platform/base/DiskWorker.h"

#include <iterator>

namespace Ostrel {

namespace {
/// Holds the lines that a work writes, for the main thread to write at its hand-over.
struct HeldLines : IAppLogger {
  explicit HeldLines(std::vector<std::pair<LogLevel, std::string>>& lines) : lines(lines) {}
  void Write(LogLevel level, std::string_view line) override { lines.emplace_back(level, line); }
  std::vector<std::pair<LogLevel, std::string>>& lines;
};
}  // namespace

// `_thread` is the last member, so it is destroyed first, and joined, while the queues and the
// mutex that `Run` uses still exist. Hand-overs still waiting in `_finished` are not run.
DiskWorker::~DiskWorker() {
  WaitUntilIdle();
  if (_thread.joinable()) {
    _thread.request_stop();
    _changed.notify_all();
  }
}

void DiskWorker::Post(std::function<void()> work, std::function<void()> handOver) {
  {
    const std::scoped_lock lock(_mutex);
    _sent.push_back({std::move(work), std::move(handOver), {}});
  }
  ++_unhanded;
  if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  _changed.notify_all();
}

void DiskWorker::HandOver() {
  std::deque<Job> finished;
  {
    const std::scoped_lock lock(_mutex);
    // Taken out in one go, so a hand-over may call `Post`.
    finished.swap(_finished);
  }
  while (!finished.empty()) {
    const Job job = std::move(finished.front());
    finished.pop_front();
    --_unhanded;
    for (const auto& [level, line] : job.lines) EngineLog().Write(level, line);
    try {
      job.handOver();
    } catch (...) {
      const std::scoped_lock lock(_mutex);
      // Back to the front, ahead of what finished meanwhile, which keeps the order sent. The job
      // that threw is not among them.
      _finished.insert(_finished.begin(), std::make_move_iterator(finished.begin()),
                       std::make_move_iterator(finished.end()));
      throw;
    }
  }
}

void DiskWorker::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  // A running job is in neither queue, so an empty `_sent` alone does not mean idle.
  _changed.wait(lock, [this] { return _sent.empty() && !_working; });
}

void DiskWorker::HandOverAll() {
  WaitUntilIdle();
  HandOver();
}

namespace {
thread_local bool onWorker = false;
}  // namespace

bool DiskWorker::OnWorker() { return onWorker; }

void DiskWorker::Run(const std::stop_token& stop) {
  onWorker = true;
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, stop, [this] { return !_sent.empty(); });
    // The wait ends with nothing sent only when a stop was requested.
    if (_sent.empty()) return;
    Job job = std::move(_sent.front());
    _sent.pop_front();
    _working = true;
    lock.unlock();
    {
      // `held` refers to `job.lines`, so it must be gone before `job` is moved.
      HeldLines held(job.lines);
      const ThreadLog redirected(held);
      job.work();
    }
    lock.lock();
    _finished.push_back(std::move(job));
    _working = false;
    _changed.notify_all();
  }
}

}  // namespace Ostrel
