/*
 * Steps simulated frames by hand, each after the disk's work is done, so that results do not hang
 * on the machine's speed.
 */
#include "support/TestRuntime.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace Ostrel {

void RecordingLogger::Write(LogLevel level, std::string_view line) {
  (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
}

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "marvello-test-XXXXXX") {
  if (!mkdtemp(_path.data())) throw Error("Could not create " + _path);
}

TempDir::~TempDir() {
  // With an error code, a removal that fails does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

TestRuntime::TestRuntime(uint64_t seed) : runtime(clock, log, seed) {}

void TestRuntime::Step() {
  runtime.Tasks().Disk().WaitUntilIdle();
  clock.Advance(std::chrono::duration<double>(kFrameSeconds));
  runtime.Tasks().Advance(kFrameSeconds);
}

void TestRuntime::RunFor(float seconds) {
  // Rounded, as the quotient of two floats may fall just short of a whole number: 0.15 s gives 9
  // frames.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void TestRuntime::RunUntilDone(const Task<>& task) {
  // 7200 frames of 1/60 s; a task that ends in the very last of them still passes.
  constexpr int kFrameLimit = 120 * 60;
  for (int frame = 0; !task.IsDone(); ++frame) {
    if (frame == kFrameLimit) throw Error("The task did not finish.");
    Step();
  }
}

}  // namespace Ostrel
