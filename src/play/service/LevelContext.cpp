/*
 * Gives the level flows one place to read the player's state and to write to the backend. The
 * constructor binds the services once, and the flows then share the phase, attempt details, level
 * and manager held here. The writes take their work as a function that makes a new request per
 * call, so that it can be repeated, while Attempt takes a step already made and turns its failure
 * into a log line.
 */
#include "play/service/LevelContext.h"

#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/scenes/SceneSystem.h"
#include "events/model/EventsSystem.h"
#include "platform/backend/BackendErrors.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/Stage.h"
#include "play/catalogue/LevelsSystem.h"

namespace Tamsel {

namespace {
/// A level that began under infinite lives may end after them, with no life to take.
Task<> SpendLifeIfAny(EnergyService* energies) {
  try {
    co_await energies->SpendEnergyAsync(Constants::ENERGY_LIVES, 1);
    co_return;
  } catch (const ServerError& refusal) {
    // Only a failed precondition is taken as having no life to spend; any other refusal goes on to
    // the caller. The refresh stands after the handler because C++ does not allow co_await inside
    // a catch block.
    if (refusal.Code() != Refusal::FailedPrecondition) throw;
  }
  co_await energies->RefreshAsync();
}
}  // namespace

LevelContext::LevelContext(IAppLogger& logger, UISystem& ui, ILevelMode& mode)
    : Logger(logger),
      Ui(ui),
      Mode(mode),
      Levels(GetSystem<LevelsSystem>()),
      Events(GetSystem<EventsSystem>()),
      Economy(GetSystem<EconomyService>()),
      Energies(GetSystem<EnergyService>()),
      Inventory(GetSystem<InventoryService>()),
      Stats(GetSystem<StatsService>()),
      Analytics(GetSystem<CustomAnalyticsSystem>()),
      _tutorials(FindOnStage<ITutorialsHandler>()) {}

bool LevelContext::IsUnlockedBy(const std::string& tutorialId) {
  // For a tutorial at level 10, a highest level of 9 keeps the booster locked and 10 unlocks it.
  return Levels.MaxLevelReached() >= Tutorials().GetTutorialLevelByID(tutorialId);
}

bool LevelContext::IsInLevelScene() const {
  return SceneLoader::Current().ActiveName() == Mode.Rules().Scene;
}

int LevelContext::Lives() const { return Energies.CurrentOf(Constants::ENERGY_LIVES); }

int64_t LevelContext::Coins() const { return Economy.Balance(Constants::CURRENCIES_COINS); }

LevelDifficulty LevelContext::Skin() const {
  // Level stays set after the player has left the scene, hence the second test.
  return Level && IsInLevelScene() ? Level->Difficulty : LevelDifficulty::Normal;
}

Task<> LevelContext::UpdateStats(std::vector<StatChange> changes) const {
  return Constants::UpdateServerAsync(
      "update stats", [this, changes = std::move(changes)] { return Stats.UpdateStatsAsync(changes); });
}

Task<> LevelContext::ConsumeItems(std::string label, std::map<std::string, int64_t> items) const {
  InventoryService* inventory = &Inventory;
  // The closure holds its own copy of the items and passes it by copy, so a repeated call sends
  // the same amounts.
  const auto failure = co_await RetryOnNetworkError(
      &Logger, std::move(label), [inventory, items] { return Task<>(inventory->ConsumeItemsAsync(items)); });
  // The items may be gone though the answer was lost, so the inventory is read again.
  if (failure) {
    co_await RetryOnNetworkError(&Logger, "refresh inventory",
                                 [inventory] { return inventory->RefreshAsync(); });
  }
}

Task<> LevelContext::SpendLife() const {
  return Constants::UpdateServerAsync("spend energy", [this] { return SpendLifeIfAny(&Energies); });
}

Task<> LevelContext::Attempt(std::string what, Task<> step) const {
  // ErrorOf takes the failure out of the step, so whoever awaits this task goes on as after a
  // success. LevelEnd awaits its quit question in this way.
  if (const auto error = co_await ErrorOf(step))
    Logger.Error("Failed to {0}, error: {1}", what, Describe(error));
}

std::string LevelHeader(int level, int round) {
  return round < 1 ? fmt::format("Level {0}", level) : fmt::format("Round {0}", round);
}

Task<> LoadSceneAsync(const std::string& sceneName) {
  // The function returns before the scene is loaded, so each callback holds its own copy of the
  // signal, which shares its state with the one waited on here.
  const Signal<> loaded;
  GetSystem<SceneSystem>().LoadScene(
      sceneName, {.OnCompleted = [loaded] { loaded.Set(); },
                  .OnFailed = [loaded](std::exception_ptr error) { loaded.Fail(std::move(error)); }});
  return loaded.Wait();
}

}  // namespace Tamsel
