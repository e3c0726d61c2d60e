// The service that runs levels, from the play button to the return home, as far as both board modes agree.
#pragma once

#include "core/InitializableSystem.h"
#include "platform/backend/records/Rewards.h"
#include "platform/base/Event.h"
#include "play/ports/IGameManager.h"
#include "play/ports/ITutorialsHandler.h"
#include "play/service/CurrentLevelInfo.h"

namespace Ostrel {
class UISystem;
}

namespace Tamsel {

class ILevelMode;
struct LevelFlows;

using BoosterCounts = std::map<std::string, int64_t>;
/// Whether each booster is unlocked.
using BoostersStatus = std::map<std::string, bool>;
using RewardItems = IdMap<RewardRange>;

/// Screens that serve both modes find this type. Each flow is a small class of `LevelFlows`.
class BaseGameplaySystem : public InitializableSystem, public IPausableSystem, public IShutdownAwareSystem {
 public:
  ~BaseGameplaySystem() override;

  Task<> PauseResumeAsync(bool paused) override;
  Task<> ShutdownAsync() override;

  /// Ends the start-up: sends the results of won levels that the backend has not confirmed, loads the home
  /// scene, then starts the first level for a player who has never won, and otherwise shows the home screen.
  Task<> EnterGame();
  /// Ends when a level's scene has begun to load, or the popups shown in its place are closed. It does
  /// nothing while an earlier press or a level is under way, and logs its own failures.
  Task<> OnPlayButtonClicked();
  /// True when a refill was bought.
  Task<bool> ShowNoLivesPopup();

  /// What the player can still use. A booster of which none is left may be missing or 0.
  const BoosterCounts& InGameBoostersCount() const;
  BoostersStatus GetBoostersStatus() const;
  /// By the id: the classic mode's boosters are not `Booster`s.
  void OnInGameBoosterUsed(const std::string& boosterName);
  /// Sends the uses that have not been sent yet.
  Task<> ConsumeBoosters();
  /// True when a pack was bought; `InGameBoostersCount` then includes it.
  /// By the id: the classic mode's boosters are not `Booster`s.
  Task<bool> ShowBuyBoosterPopup(std::string boosterName);

  /// The items of the offer that was bought; none when the player gave the level up.
  Task<std::optional<RewardItems>> TriggerOutOfMovesFlow();
  /// The rules know that the level is won: its result is kept on the device at once. Its end follows.
  void OnLevelWon(const CollectedItems& collectedBoardItems);
  /// A level ends once: whatever ends it after that, or after a quit, is ignored.
  void OnLevelComplete(bool hasWon, CollectedItems collectedBoardItems);
  /// Asks whether to quit, and books a loss if so.
  void PauseMenuLeaveGameInvoked();

  const CurrentLevelInfo& LevelInfo() const;
  ITutorialsHandler& TutorialsHandler() const;

  /// Raised when a level has been set up and takes input.
  Event<> OnLevelStart;

 protected:
  /// The other services must be in the container already. `mode` is not called during construction.
  BaseGameplaySystem(std::string name, IAppLogger& logger, UISystem& ui, ILevelMode& mode);

  /// The steps of the initialisation that both modes share.
  Task<> InitializeFlows();
  LevelFlows& Flows() const { return *_flows; }

 private:
  std::unique_ptr<LevelFlows> _flows;
};

}  // namespace Tamsel
