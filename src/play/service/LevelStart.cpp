/*
 * Takes an attempt from its first record to play. BeginAttempt fills the shared LevelContext and
 * stakes the life, LoadLevelScene puts the scene's manager there, and Launch awaits the set-up and
 * moves the phase from Starting to Playing. BeginAttempt has to come before Launch, which ends the
 * stake by the id made there.
 */
#include "play/service/LevelStart.h"

#include "core/Constants.h"
#include "platform/backend/system/SinkGroups.h"
#include "platform/base/Runtime.h"
#include "platform/engine/scene/Stage.h"
#include "platform/storage/PreferencesStore.h"
#include "play/catalogue/LevelsSystem.h"

namespace Tamsel {

namespace {
/// A damaged count starts again from the first attempt, and one at the limit stays there.
int NextAttempt(int stored) { return std::clamp(stored, 0, std::numeric_limits<int>::max() - 1) + 1; }
}  // namespace

void LevelStart::BeginAttempt(std::shared_ptr<const BaseLevelData> level, int levelId, bool lifeAtStake) {
  const LevelsSystem& levels = _context.Levels;
  _context.Phase = LevelPhase::Starting;
  _context.Level = std::move(level);
  // Info is replaced as a whole, so nothing of the last attempt stays in it. A stored count of 2
  // makes this attempt 3, and a damaged -5 makes it 1. The tutorial goes by the highest level
  // reached, not by `levelId`.
  _context.Info = {.UniqueLevelId = Runtime::Current().NewId(),
                   .CurrentLevelId = levelId,
                   .CurrentRound = levels.CurrentRound(),
                   .CurrentLevelAttempt = NextAttempt(Preferences().GetInt(Constants::LEVEL_ATTEMPTS)),
                   .TutorialId = _context.Tutorials().GetTutorialIdByLevel(levels.MaxLevelReached()),
                   .CurrentLevelVariant = levels.LevelsVariantName(),
                   .CurrentLevelChunksVersion = levels.LevelsChunksVersion()};
  if (lifeAtStake) _ledger.StakeLife();
  Preferences().SetInt(Constants::LEVEL_ATTEMPTS, _context.Info.CurrentLevelAttempt);
  _context.Logger.Info("starting level {0}", levelId);
}

Task<> LevelStart::LoadLevelScene() {
  co_await LoadSceneAsync(_context.Mode.Rules().Scene);
  _context.Manager = FindOnStage<IGameManager>();
  if (!_context.Manager) throw InvalidOperationError("The level's scene has no game manager.");
}

Task<bool> LevelStart::Launch(Task<> setUp) {
  // The failure is taken as a value because C++ allows no co_await inside a catch handler, and the
  // way home has to be awaited.
  if (const auto error = co_await ErrorOf(setUp)) {
    _context.Logger.Error("Failed to set level {0} up, error: {1}", _context.Info.CurrentLevelId,
                          Describe(error));
    ReportException(error);
    _ledger.EndStake(_context.Info.UniqueLevelId);
    _context.Tutorials().AbandonTutorial();
    co_await _home.LeaveGame(false);
    co_return false;
  }
  _context.Phase = LevelPhase::Playing;
  _ledger.ReportStart();
  co_return true;
}

}  // namespace Tamsel
