/*
 * Drives touches over level 20 and checks which of them act. A drag drops the piece only if it
 * began off the booster buttons and was not cut short, and a tap that misses with an armed booster
 * merely disarms it. Board points are turned into screen pixels, so the tests can speak in cells,
 * and the level's state is read back to show that a touch without effect spent nothing.
 */
#include "play/screen/JellyGameplayScreen.h"
#include "support/InLevel.h"

namespace Tamsel {
namespace {

using namespace testing;

struct JellyInputControllerTest : InLevel {
  void SetUp() override {
    Launch(20, endless);
    Do({"play"});
  }
  void TouchAt(const char* phase, Vec2 world) {
    const Vec2 pixel = Stage::Current().WorldToPixel(world);
    Do({fmt::format("touch {} {:.0f} {:.0f}", phase, pixel.x, pixel.y)});
  }
  std::string Armed() const {
    const auto armed = Manager().InputController().ActiveBooster();
    return armed ? std::string(BoosterName(*armed)) : "";
  }
  Vec2 HammerButton() const {
    return Manager().GameplayScreen().GetInGameBoosterButtonPosition(Booster::Hammer);
  }
};

TEST_F(JellyInputControllerTest, OnlyAWholeTouchThatBeginsOffTheButtonsDropsThePiece) {
  game.Drag(HammerButton(), PointOf(3, 3));

  TouchAt("down", PointOf(2, 3));
  TouchAt("move", PointOf(4, 3));
  Do({"away 5"});
  EXPECT_EQ(Manager().SpawnerManager().CurrentGamePiece()->GetNode().WorldPosition().x, 0);
  TouchAt("up", PointOf(4, 3));
  // The drag that was cut short must not be taken up by the next touch.
  game.Drag(HammerButton(), PointOf(3, 3));

  // With dragging off even the scripted drop is refused. The count stays at the 9 moves that the
  // level starts with, so neither it nor the drags before it spent one.
  Manager().InputController().EnableDrag(false);
  Do({"drop 3"});
  EXPECT_EQ(Level()["movesLeft"], 9);

  Manager().InputController().EnableDrag(true);
  game.Drag(PointOf(2, 0), PointOf(5, 2) + Vec2(90, 0));
  game.Settle();
  EXPECT_EQ(Cell(5, 1), Block("Red"));
}

TEST_F(JellyInputControllerTest, AMissPutsAnArmedBoosterAwayAndDoesNothingElse) {
  // Blocks one cell, so that the drill tapped on it in the third case has no valid target and
  // counts as a miss.
  Manager().GameBoard().Cell({5, 0}).ToggleCellPlaceability(false);
  const Vec2 glove = Manager().GameplayScreen().GetInGameBoosterButtonPosition(Booster::Glove);
  const struct {
    const char *booster, *title;
    Vec2 miss;
  } cases[] = {{"booster_hammer", "Hammer", HammerButton()},
               {"booster_hammer", "Hammer", glove},
               {"booster_drill", "Drill", PointOf(5, 0)},
               {"booster_shuffle", "Shuffle", PointOf(0, 0)}};
  const Json before = Level();
  for (const auto& each : cases) {
    game.Tap(each.booster);
    EXPECT_EQ(Armed(), each.booster);
    EXPECT_THAT(Texts(), Contains(each.title));
    EXPECT_FALSE(CanTap("Settings"));

    game.TapAt(each.miss);
    game.Settle();
    EXPECT_EQ(Armed(), "") << each.title;
    EXPECT_THAT(Texts(), Not(Contains(each.title)));
    EXPECT_EQ(Level(), before);
  }
}

}  // namespace
}  // namespace Tamsel
