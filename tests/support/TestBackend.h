// The backend services, signed in over a real database in a temporary folder.
#pragma once

#include "platform/backend/BackendAdmin.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/EventLeaderboardService.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/services/LeaderboardService.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/services/TutorialProgressService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/backend/transport/EmbeddedBackend.h"
#include "support/TestRuntime.h"

namespace Ostrel {

/// Lives on any `TestRuntime`; declare it after that. Add further services with `systems.Emplace`.
class TestBackend {
 public:
  explicit TestBackend(TestRuntime& runtime, const CatalogueFolders& catalogue = DefaultCatalogue());
  /// Drops the runtime's pending tasks, as a kill would: they may refer to the services.
  ~TestBackend();

  /// Initialises every service again, which brings edits made through `admin` into the caches.
  void Refresh();

  NetworkConditions network;
  EmbeddedBackend backend;
  BackendAdmin admin;
  SystemsContainer systems;
  GameServerService& server;
  LiveOpsService& liveOps;
  TutorialProgressService& tutorials;
  LeaderboardService& leaderboards;
  EconomyService& economy;
  InventoryService& inventory;
  EnergyService& energy;
  StatsService& stats;
  AchievementService& achievements;
  EventLeaderboardService& eventLeaderboards;

 private:
  TestRuntime& _runtime;
};

/// Fails with what ended the purchase, unless it was made.
inline Task<> FailUnlessMade(Task<PurchaseResult> purchase) {
  const PurchaseResult result = co_await purchase;
  if (result.Failure) std::rethrow_exception(result.Failure);
}

/// A purchase as every paid path makes it (`EconomyService::BuyAsync`), which fails with what ended it
/// unless it was made.
inline Task<> Purchase(EconomyService& economy, std::string itemId) {
  return FailUnlessMade(economy.BuyAsync(std::move(itemId)));
}

/// Catalogue files of a test's own, on top of the game's.
class TestCatalogue {
 public:
  /// File names with their JSON texts.
  explicit TestCatalogue(const std::map<std::string, std::string>& files);
  CatalogueFolders Folders() const { return {"backend", _folder.Path()}; }

 private:
  TempDir _folder;
};

}  // namespace Ostrel
