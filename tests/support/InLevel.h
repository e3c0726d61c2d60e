// A fixture for what happens inside a jelly level: `LevelPlay`, with boards of the test's own.
#pragma once

#include "platform/backend/system/SystemsContainer.h"
#include "play/level/JellyGameManager.h"
#include "playtest/JellyLevel.h"
#include "support/LevelPlay.h"

namespace Tamsel {

struct InLevel : LevelPlay {
  using LevelPlay::LevelPlay;
  using Rows = std::vector<std::vector<std::string>>;

  static std::string Block(std::string_view color) { return fmt::format("{0},{0},{0},{0}_", color); }

  /// Launches to the home screen. The 6 x 6 board starts with `rows`, from the bottom up; the first pieces
  /// are `piece`.
  void LaunchWithBoard(const Rows& rows, const std::vector<std::string>& setUp = {},
                       const std::string& piece = Block("Red")) {
    Json level = Json::parse(endless.Text());
    for (size_t cell = 0; cell < 36; ++cell) {
      const size_t x = cell % 6, y = 5 - cell / 6;
      level["boardData"]["board"][cell] = y < rows.size() && x < rows[y].size() ? rows[y][x] : "";
    }
    level["jellySpawnerData"]["spawnerSequence"] = std::vector(3, piece);
    const std::string path = folder.Path() + "/board.json";
    Files::WriteAtomically(path, level.dump());
    Do({"level-file " + path, "set level 20", "set tutorials done", "set events off"});
    for (const std::string& command : setUp) game.Run(command);
    Do({"launch"});
  }

  JellyGameManager& Manager() const { return *FindOnStage<JellyGameManager>(); }
  Json Level() const { return JellyLevel::Report(); }
  std::string Cell(int x, int y) const { return Level()["cells"][y][x]; }
  Vec2 PointOf(int x, int y) const { return Manager().GameBoard().Cell({x, y}).GetNode().WorldPosition(); }
  bool CanTap(std::string_view label) const { return Sight::FindButton(Stage::Current(), label).has_value(); }
  void TapWithoutSettling(std::string_view label) {
    game.TapAt(Sight::FindButton(Stage::Current(), label).value().point);
  }

  const TestLevel endless{.number = 20, .moves = 9, .goal = TestLevel::kUnreachableGoal};
};

}  // namespace Tamsel
