/*
 * Builds the backend services over one embedded backend in the runtime's data folder, and signs
 * them in before the constructor returns. The services belong to `systems`, and the reference
 * members are shortcuts to them. Most reach the backend through `server`, which is therefore built
 * before them.
 */
#include "support/TestBackend.h"

#include <fstream>

namespace Ostrel {

namespace {
/// The data folder, once the backend has opened the saved game in it, which the admin then opens too.
std::string Opened(TestRuntime& runtime) {
  runtime.runtime.Tasks().Disk().HandOverAll();
  return runtime.dataDir.Path();
}
}  // namespace

TestBackend::TestBackend(TestRuntime& runtime, const CatalogueFolders& catalogue)
    : backend(runtime.dataDir.Path(), runtime.clock, network, catalogue),
      admin(Opened(runtime), runtime.clock, catalogue),
      systems("Test", runtime.log),
      server(systems.Emplace<GameServerService>(
          runtime.log, backend, ServerEndpoint{.Host = "localhost"},
          [](GameServerClient& client) { return client.AuthenticateDeviceAsync("test-device", true); })),
      liveOps(systems.Emplace<LiveOpsService>(
          runtime.log, backend, ServerEndpoint{},
          [this](LiveOpsClient& client) { return client.AuthenticateAsync(server.UserId()); })),
      tutorials(systems.Emplace<TutorialProgressService>(runtime.log, server)),
      leaderboards(systems.Emplace<LeaderboardService>(server)),
      economy(systems.Emplace<EconomyService>(runtime.log, server)),
      inventory(systems.Emplace<InventoryService>(runtime.log, server)),
      energy(systems.Emplace<EnergyService>(runtime.log, server)),
      stats(systems.Emplace<StatsService>(runtime.log, server)),
      achievements(systems.Emplace<AchievementService>(runtime.log, server)),
      eventLeaderboards(systems.Emplace<EventLeaderboardService>(server)),
      _runtime(runtime) {
  // Waits until every service is initialised, so a test can use them straight away.
  Refresh();
}

// The body runs before the members are destroyed, so the tasks go while the services they may
// refer to still exist.
TestBackend::~TestBackend() { _runtime.runtime.Tasks().DropAll(); }

void TestBackend::Refresh() { _runtime.Await(systems.InitializeAsync()); }

TestCatalogue::TestCatalogue(const std::map<std::string, std::string>& files) {
  // Each temporary stream closes at the end of its statement, so the files are complete once the
  // constructor returns.
  for (const auto& [name, text] : files) std::ofstream(_folder.Path() + "/" + name) << text;
}

}  // namespace Ostrel
