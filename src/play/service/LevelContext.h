// What all level flows share: the services, the board mode and the attempt under way.
#pragma once

#include "board/level/BaseLevelData.h"
#include "platform/base/Object.h"
#include "play/ports/IGameManager.h"
#include "play/ports/ITutorialsHandler.h"
#include "play/service/CurrentLevelInfo.h"
#include "play/service/ILevelMode.h"

namespace Ostrel {
class EconomyService;
class EnergyService;
class InventoryService;
class StatsService;
class UISystem;
struct StatChange;
}  // namespace Ostrel

namespace Tamsel {

class CustomAnalyticsSystem;
class EventsSystem;
class LevelsSystem;

enum class LevelPhase { AtHome, Starting, Playing, Ended };

struct LevelContext {
  /// Takes the other services from the container.
  LevelContext(IAppLogger& logger, UISystem& ui, ILevelMode& mode);

  ITutorialsHandler& Tutorials() { return _tutorials ? *_tutorials : _noTutorials; }
  bool IsUnlockedBy(const std::string& tutorialId);
  bool IsClassic() const { return Mode.Rules().IsClassic; }
  bool IsInLevelScene() const;
  int Lives() const;
  int64_t Coins() const;
  /// The attempt's difficulty in the level's scene, and the normal one elsewhere.
  LevelDifficulty Skin() const;
  /// As analytics want it.
  std::string LevelVersion() const { return Level && !IsClassic() ? Level->Version : "_"; }
  /// -1 when the level pays none.
  int CoinReward() const { return Level->CoinRewardFor(Mode.MovesLeft()); }

  // Writes to the backend, which are retried and never fail.
  Task<> UpdateStats(std::vector<StatChange> changes) const;
  /// When it fails, it ends once the inventory has been read again.
  Task<> ConsumeItems(std::string label, std::map<std::string, int64_t> items) const;
  Task<> SpendLife() const;
  /// For a step that the flow can do without: logs its failure. `what` follows "Failed to".
  Task<> Attempt(std::string what, Task<> step) const;

  IAppLogger& Logger;
  UISystem& Ui;
  ILevelMode& Mode;
  LevelsSystem& Levels;
  EventsSystem& Events;
  EconomyService& Economy;
  EnergyService& Energies;
  InventoryService& Inventory;
  StatsService& Stats;
  CustomAnalyticsSystem& Analytics;

  LevelPhase Phase = LevelPhase::AtHome;
  // Of the attempt last begun.
  CurrentLevelInfo Info;
  std::shared_ptr<const BaseLevelData> Level;
  Handle<IGameManager> Manager;

 private:
  Handle<ITutorialsHandler> _tutorials;
  NoTutorials _noTutorials;
};

/// "Level 7", or "Round 3" past the last level.
std::string LevelHeader(int level, int round);
/// Loads a scene through the scene service; fails when it cannot be loaded.
Task<> LoadSceneAsync(const std::string& sceneName);

}  // namespace Tamsel
