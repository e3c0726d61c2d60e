// The least that a level must do around the board, with a record of what the board told it.
#pragma once

#include "board/rules/spawning/JellySmartSpawnerAlgorithm.h"
#include "board/scene/JellyBoardManager.h"

namespace Tamsel {

// Start must run first, since it fills the handles. Drop then passes a position to the manager,
// which calls back through the overrides. collected rises when a target is taken, shown when its
// animation ends.
class FakeLevelFlow : public Component, public IJellyLevelFlow {
 public:
  /// On the root of the board's template.
  void Start(LevelData levelData, JellyBoardOptions options) {
    level = std::move(levelData);
    board = GetNode().Get<JellyGameBoard>();
    manager = GetNode().Get<JellyBoardManager>();
    spawner = GetNode().FindInChildren<JellySpawnerManager>();
    // The board comes before the spawner, whose algorithm is given the board's State. That
    // algorithm reads SpawnerData as it runs, so the countdown of MovesLeft below reaches it.
    board->Initialize(level, options, *this);
    spawner->Initialize(std::make_unique<JellySmartSpawnerAlgorithm>(NullLog(), board->State(),
                                                                     level.SpawnerData, RulesRandom()));
    manager->Initialize(*this, *board, *spawner);
    spawner->PrepareGamePiece();
    Listen(board->OnTargetCollected, [this](JellyTargetTypes type) {
      ++collected[type];
      level.LevelTarget.Collect(type);
    });
    Listen(board->OnTargetCollectedAnimationEnd, [this](JellyTargetTypes type) { ++shown[type]; });
  }

  Vec2 Over(int column) const { return board->Cell({column, 0}).GetNode().WorldPosition(); }
  Task<> Drop(int column) const { return manager->OnGamePieceDropped(Over(column)); }

  void DisableInput() override { inputOn = false; }
  void OnGamePiecePlaced(const BoardItemContainerState&) override {
    inputOn = false;
    spawner->RemoveGamePiece();
    --level.SpawnerData.MovesLeft;
  }
  // Input comes back after the next piece is ready, never before.
  Task<> PostMoveLogic() override {
    spawner->PrepareGamePiece();
    inputOn = true;
    return {};
  }
  // Accepts each offer, and sweeps before answering, so the board is already cleared when the
  // caller goes on.
  Task<bool> OnInvalidBoardItemPlacement() override {
    ++broomOffers;
    co_await manager->OnBroomBoosterActivated();
    co_return true;
  }
  bool AreAllGoalsCompleted() const override { return level.LevelTarget.AreAllCompleted(); }
  void OnInGameBoosterUsed(Booster, bool consumed) override {
    // A refused tool adds 0, and the next line gives input back.
    boostersConsumed += consumed;
    inputOn = !consumed;
  }
  void OnPreGameBoosterUsed(Booster) override { inputOn = false; }
  Task<> PlayBoosterAnimation(Booster, Vec2, std::function<void()> onBoosterHit) override {
    // A frame passes on either side of the hit, so the caller cannot rely on it happening within
    // the call.
    co_await NextFrame();
    onBoosterHit();
    co_await NextFrame();
  }
  Task<> PlayWandAnimation() override { return NextFrame(); }
  void StopWandAnimation() override {}
  Node* FindGoalIcon(JellyTargetTypes) const override { return nullptr; }

  LevelData level;
  Handle<JellyGameBoard> board;
  Handle<JellyBoardManager> manager;
  Handle<JellySpawnerManager> spawner;
  GoalCounts collected, shown;
  bool inputOn = true;
  int broomOffers = 0, boostersConsumed = 0;
};

}  // namespace Tamsel
