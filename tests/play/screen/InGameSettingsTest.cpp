/*
 * Opens the settings menu over a running level and checks that its switches act at once, that
 * closing it costs no move, and that level 1 has none. The switches are judged by their Off nodes,
 * by the gain of the music and by the JSON kept in the preferences, which the tests also overwrite
 * to see how odd content is read.
 */
#include "play/screen/menu/InGameSettings.h"

#include "platform/engine/audio/AudioPlayback.h"
#include "platform/storage/PreferencesStore.h"
#include "support/InLevel.h"

namespace Tamsel {
namespace {

struct InGameSettingsTest : InLevel {
  static bool LooksOff(const std::string& entry) {
    return FindOnStage<InGameSettings>()->GetNode().At(entry + "/Off").IsActive();
  }
  static float MusicGain() {
    const auto& audio = AudioPlayback::Current();
    return audio.Gain(audio.Voice("HomepageMusic"));
  }
};

TEST_F(InGameSettingsTest, SwitchesActAtOnceAndKeepTheOtherSettings) {
  Launch(20, endless);
  Do({"play"});
  Preferences().SetString("ostrel.settings", R"({"Sfx":"true","Username":"Ann"})");
  EXPECT_FALSE(CanTap("Music"));
  Do({"tap Settings"});
  EXPECT_TRUE(LooksOff("Sfx")) << "only the exact text counts as on";
  EXPECT_GT(MusicGain(), 0);

  Do({"tap Music", "tap Sfx"});
  EXPECT_EQ(MusicGain(), 0);
  EXPECT_EQ(std::tuple(LooksOff("Music"), LooksOff("Sfx"), LooksOff("Haptic")),
            std::tuple(true, false, false));
  // Sfx was off, so its tap turned it on, while Music went from its default of on to off. The
  // entries that were absent are written with their defaults, and Username, which is no switch,
  // survives.
  EXPECT_EQ(Preferences().GetString("ostrel.settings"),
            R"({"Music":"False","Sfx":"True","Haptic":"True","Notifications":"True","Username":"Ann"})");

  // Text that cannot be parsed counts as the defaults, all on. The tap therefore turns Haptic off,
  // and Music, off until now, is on again.
  Preferences().SetString("ostrel.settings", "{torn");
  Do({"tap Haptic"});
  EXPECT_EQ(std::tuple(LooksOff("Music"), LooksOff("Haptic")), std::tuple(false, true));
}

TEST_F(InGameSettingsTest, TheGearTheBackdropAndLeavingEachCloseTheMenuWithoutAMove) {
  Launch(20, endless);
  Do({"play"});
  const std::function<void()> ways[] = {[&] { Do({"tap Settings"}); }, [&] { game.TapAt(PointOf(1, 4)); },
                                        [&] { Do({"tap Leave", "tap Close"}); }};
  for (const auto& close : ways) {
    Do({"tap Settings"});
    EXPECT_FALSE(CanTap("booster_hammer"));
    close();
    game.Settle();
    EXPECT_FALSE(CanTap("Leave"));
    EXPECT_TRUE(CanTap("booster_hammer"));
  }
  // The backdrop was tapped over the board, yet the level keeps its 9 starting moves.
  EXPECT_EQ(Level()["movesLeft"], 9);
}

TEST_F(InGameSettingsTest, AMenuThatWasCutShortOpensAgainAndAWinLocksIt) {
  Launch(20, {.number = 20});
  Do({"play"});
  TapWithoutSettling("Settings");
  game.Wait(0.2f);
  FindOnStage<InGameSettings>()->Hide();
  game.Settle();
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("Music")));

  JellyLevel::Drop(game, 1);
  TapWithoutSettling("Settings");
  game.RunUntil([&] { return CanTap("Leave"); }, "the menu");
  game.RunUntil([&] { return Manager().HasGameEnded(); }, "the match");
  game.Wait(1);
  EXPECT_FALSE(CanTap("Leave") || CanTap("Settings"));
}

TEST_F(InGameSettingsTest, TheFirstLevelHasNoMenu) {
  Launch(1, {.number = 1});
  EXPECT_EQ(Screen(), kLevel);
  EXPECT_FALSE(CanTap("Settings"));
}

}  // namespace
}  // namespace Tamsel
