// What a write costs the frame: the whole road from the service through the database and back to its cache.
#include <benchmark/benchmark.h>

#include "support/TestBackend.h"

namespace Ostrel {
namespace {

/// About as many writes as a long session makes.
constexpr int kWrites = 2000;

void BackendWrite(benchmark::State& state, Task<> (*write)(TestBackend&)) {
  TestRuntime runtime;
  TestBackend backend(runtime);
  backend.admin.SetCoins(1'000'000'000);
  std::chrono::duration<double, std::milli> slowest{0};
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    runtime.Await(write(backend));
    slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
  }
  state.counters["slowestMs"] = slowest.count();
}

Task<> BuyHammers(TestBackend& backend) { return Purchase(backend.economy, "booster_hammer_3"); }

Task<> UpdateStats(TestBackend& backend) {
  return backend.stats.UpdateStatsAsync({{"current_level", 5}, {"Jelly_collected", 20, StatOperator::Delta}});
}

Task<> SendEvent(TestBackend& backend) {
  return backend.liveOps.Client().SendEventAsync({"JellyDrop", UtcNow(), "5", {{"level", "5"}}});
}

/// The heaviest write: its answer lists every stage of every live event.
Task<> FillStages(TestBackend& backend) {
  return backend.achievements.UpdateAchievementsAsync(
      {{"collection_01", 1}, {"piggy_01", 1}, {"pass_free_01", 1}});
}

BENCHMARK_CAPTURE(BackendWrite, Achievements, FillStages)->Iterations(kWrites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BackendWrite, Purchase, BuyHammers)->Iterations(kWrites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BackendWrite, Stats, UpdateStats)->Iterations(kWrites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BackendWrite, Event, SendEvent)->Iterations(kWrites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrel
