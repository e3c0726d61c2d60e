// A fixture that plays `TestLevel`s in the whole game, by the driver's commands.
#pragma once

#include <gmock/gmock.h>

#include "platform/backend/BackendAdmin.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "support/TestLevel.h"
#include "support/TestRuntime.h"

namespace Tamsel {

/// A test fails on any error line that it does not list in `expectedErrors`.
struct LevelPlay : testing::Test {
  explicit LevelPlay(Playtest::Options options = {}) : game(std::move(options)) {}

  void TearDown() override {
    for (const std::string& error : game.Errors()) {
      EXPECT_TRUE(std::ranges::any_of(expectedErrors, [&](const char* start) {
        return error.starts_with(start);
      })) << error;
    }
  }

  void Do(std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) game.Run(command);
  }
  template <class Level = TestLevel>
  void UseLevel(const Level& level) {
    const std::string path = folder.Path() + "/level.json";
    Files::WriteAtomically(path, level.Text());
    Do({"level-file " + path});
  }
  /// Launches to the home screen of a player at `playerLevel`, without tutorials or events unless `setUp`
  /// says so.
  template <class Level = TestLevel>
  void Launch(int playerLevel, const Level& level, std::initializer_list<std::string> setUp = {}) {
    UseLevel(level);
    Do({"set level " + std::to_string(playerLevel), "set tutorials done", "set events off"});
    Do(setUp);
    Do({"launch"});
  }
  void AskToLeave() { Do({"tap Settings", "tap Leave"}); }

  PlayerSummary Player() { return game.Admin().Player(); }
  Json State() { return game.Run("state"); }
  std::string Screen() const { return Sight::Screen(); }
  std::vector<std::string> Popups() const { return Sight::Popups(); }
  std::vector<std::string> Texts() const { return Sight::Texts(game.GetEngine().GetStage()); }
  /// One property of each analytics event of that name.
  std::vector<std::string> Reported(std::string_view eventName, const std::string& property) {
    game.Settle();
    std::vector<std::string> values;
    for (LiveOpsEvent& event : game.Admin().LiveOpsEvents()) {
      if (event.Name == eventName) values.push_back(event.Metadata[property]);
    }
    return values;
  }

  static constexpr char kHome[] = "JellyHomeScreen";
  static constexpr char kLevel[] = "JellyGameplayScreen";

  TempDir folder;
  Playtest game;
  std::vector<const char*> expectedErrors;
};

}  // namespace Tamsel
