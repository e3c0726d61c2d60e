/*
 * Opens the debug console with F1 in a whole running game and checks where it may appear, what its
 * host command stores and how its input fields treat text. Each test builds its own
 * HarnessPlaytest, which launches in its constructor and fails the test at its end if an error was
 * logged. The first test takes the default environment, while the other two ask for QA or Dev,
 * where the console does open.
 */
#include "harness/HarnessPlaytest.h"
#include "harness/commands/RuntimeDebugCommands.h"
#include "platform/storage/DeviceStorage.h"

namespace Tamsel {
namespace {

using namespace testing;
using enum DevelopmentEnvironment;

TEST(ConsoleTest, StaysShutInTheShippedEnvironment) {
  HarnessPlaytest game({.scene = "JumpingRewardsTest"});
  game.Run("key F1");
  EXPECT_THAT(game.Texts(), Not(Contains("Console")));
}

TEST(ConsoleTest, TheHostCommandStoresTheOtherHostAndQuits) {
  const struct {
    DevelopmentEnvironment environment;
    std::string host, action, stored;
  } cases[] = {
      {QA, "game-qa.example.com", "Switch to \"chaos\" mode", "chaos-proxy.example.com/game-qa.example.com"},
      {Dev, "game-dev.example.com", "Switch to \"normal\" mode", "game-qa.example.com"},
  };
  for (const auto& [environment, host, action, stored] : cases) {
    HarnessPlaytest game({.environment = environment});
    game.Run("key F1");
    game.Tap("ChaosProxyCommands");
    game.Tap("Back");
    // Two hours are 7200 seconds and must show as 02:00 in the text below. The pattern leaves
    // seconds and hundredths open, as the steps around this one take time too.
    game.Away(2 * 3600);
    game.Tap("ChaosProxyCommands");
    EXPECT_THAT(game.Texts(), Contains(MatchesRegex(R"(Corvane Info - \[02:00:[0-9]{2}\.[0-9]{2}\])")));
    // The page has been opened twice by now, so a count of one also shows that the second opening
    // added no second set of lines.
    EXPECT_THAT(game.Texts(), Contains("Current Host:\n" + host).Times(1));
    EXPECT_THAT(game.Texts(), Contains(action).Times(1));

    game.Tap("Delete");
    EXPECT_FALSE(game.IsRunning());
    game.Launch();
    EXPECT_EQ(Preferences().GetString("DEBUG_HOST"), stored);
  }
}

TEST(ConsoleTest, InputsKeepTheirValueUnlessGivenAnInteger) {
  HarnessPlaytest game({.scene = "MainMenuAnimationTest", .environment = Dev});
  game.Run("key F1");
  game.Tap("Runtime Debug Commands");
  // A cast to a reference throws std::bad_cast if the tap opened another page, so the test can't
  // go on with the wrong view.
  const auto& view =
      dynamic_cast<RuntimeGameplayDebuggerViewBuilder&>(FindOnStage<DebugConsolePackage>()->CurrentView());
  const auto enter = [&](const char* input, const std::string& text) {
    game.Tap(input);
    game.Run("type " + text);
  };
  enter("BoardItem X coordinate", "3");
  enter("BoardItem Y coordinate", "-4");
  enter("BoardItem string data", "box_2");
  enter("MovesCount", "12");
  // Return follows only the last of the four inputs; the first three must be taken without one.
  game.Run("key Return");
  // None of these is an integer that fits an int: 3x has a letter, .5 a point, and 99999999999
  // lies above 2147483647. The value must stay 12 each time.
  for (const char* suffix : {"3x", ".5", "99999999999"}) {
    enter("MovesCount", suffix);
    game.Run("key Return");
    EXPECT_EQ(view.MovesCount(), 12) << suffix;
  }
  EXPECT_EQ(view.SpawnCoordinate(), Vec2Int(3, -4));
  EXPECT_EQ(view.BoardItemData(), "box_2");

  // Neither its buttons nor the scene's keys do anything, and closing it forgets nothing.
  const auto texts = game.Texts();
  // The matcher wants a text that is exactly 12, so the field itself must have dropped the refused
  // input, not just the value behind it.
  EXPECT_THAT(texts, Contains("12"));
  for (const char* button :
       {"SpawnBoardItem", "Set moves count", "Trigger OutOfMoves", "Trigger WinGame", "Trigger BoardStuck"})
    game.Tap(button);
  game.Run("key A");
  game.Tap("Close");
  EXPECT_THAT(game.Texts(), Not(Contains("Console")));
  game.Run("key F1");
  EXPECT_EQ(game.Texts(), texts);
}

}  // namespace
}  // namespace Tamsel
