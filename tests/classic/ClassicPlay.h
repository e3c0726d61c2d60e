// A fixture that plays sketched levels in the whole game, started in the classic mode.
#pragma once

#include "classic/CellSketch.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/service/BaseGameplaySystem.h"
#include "support/LevelPlay.h"

namespace Tamsel::Classic {

/// After its scripted pieces it deals single blocks. A win pays 50 coins, and 10 for each move left.
struct SketchedLevel {
  std::string Text() const {
    const Grid<std::string> cells = SketchCells(rows);
    Json level{{"level", 2}, {"difficulty", "Normal"}};
    level["boardData"] = {{"boardWidth", cells.Width()}, {"boardHeight", cells.Height()}};
    for (const Vec2Int at : cells.Coordinates())
      level["boardData"]["board"].push_back(cells[{at.x, cells.Height() - 1 - at.y}]);
    level["levelTarget"]["targets"].push_back({{"type", "Block"}, {"amount", blocks}});
    level["levelRewards"]["coins"] = {{"baseAmount", 50}, {"movesMultiplier", 10}};
    level["spawnerData"] = {{"moveLimit", moves},
                            {"spawnerPiecesProbability", {{"0", 1}}},
                            {"spawnerSequence", Json::parse(sequence)}};
    return level.dump();
  }

  std::string rows = ".... .... .... bbb.";
  int blocks = 4;
  int moves = 5;
  std::string sequence = "[]";
};

struct ClassicPlay : LevelPlay {
  ClassicPlay() : LevelPlay({.game = {.classic = true}}) {}

  /// Leads a player with 5000 coins and every booster unlocked into the level.
  void Start(const SketchedLevel& level, std::initializer_list<std::string> setUp = {}) {
    Do({"set coins 5000"});
    Launch(kPlayerLevel, level, setUp);
    Do({"play"});
  }
  Json Level() { return State()["level"]; }
  static bool IsTeaching() {
    return GetSystem<BaseGameplaySystem>().TutorialsHandler().IsTutorialInProgress();
  }
  int MovesLeft() { return Level()["movesLeft"]; }

  static constexpr int kPlayerLevel = 14;
};

}  // namespace Tamsel::Classic
