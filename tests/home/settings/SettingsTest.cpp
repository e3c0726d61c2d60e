/*
 * Works the settings page as a player does and checks what its switches, buttons and the account's
 * deletion leave behind on the device and at the backend. The tests tap by node name or label and
 * then look past the page itself: at the gain of a sound, the stored preferences, the SDK journal
 * or the admin's view of the player. Several kill and relaunch the game, because a setting counts
 * as kept only if the next start reads it back.
 */
#include "core/notifications/MobileNotificationsSystem.h"
#include "home/MenuPageTest.h"
#include "home/settings/SettingsScreen.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/engine/audio/AudioPlayback.h"
#include "platform/engine/widgets/TextField.h"
#include "platform/sdk/notifications/LocalNotificationCenter.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/Files.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Tamsel {
namespace {

using namespace testing;

struct SettingsTest : MenuPageTest {
  static constexpr const char* kSwitches[] = {"MusicButton", "SfxButton", "HapticButton", "Notification"};

  // Reads the switches in the order of kSwitches, from the page on the stage. That page has to
  // exist, but need not be the open tab.
  static std::vector<bool> SwitchesShown() {
    std::vector<bool> shown;
    for (const char* name : kSwitches) {
      shown.push_back(FindOnStage<SettingsScreen>()->GetNode().At(name).Get<ToggleSwitch>().IsOn());
    }
    return shown;
  }
  // Judges by the gain and not by whether the sound plays: a muted voice may run on at 0.
  static bool CanBeHeard(std::string_view sound) {
    return AudioPlayback::Current().Gain(AudioPlayback::Current().Voice(sound)) > 0;
  }
  /// Whether the press of a button is heard.
  bool EffectsCanBeHeard() {
    // Any button would do, but this one opens nothing and changes no setting. The gain is read
    // right after the tap.
    game.TapAt(Sight::FindButton(GetStage(), "IDButton").value().point);
    return CanBeHeard("ButtonPressSfx");
  }
  static std::string UserId() { return GetSystem<GameServerService>().UserId(); }

  std::string LinkOpenedBy(std::string_view button) {
    // Links are appended, so a button that opened two would give a joined string and fail the
    // comparison. An empty result means that nothing was opened. The listener writes to this
    // local, and being declared after it, is destroyed before it.
    std::string link;
    const auto listening =
        AppEnvironment::Current().OnOpenUrl.Subscribe([&](const auto& url) { link += url; });
    game.Tap(button);
    return link;
  }

  void Rename(const std::string& name) {
    game.Tap("UsernameButton");
    // Typing adds to the text that is there, so the old name has to be cleared first.
    FindOnStage<TextField>()->SetText("");
    game.Run("type " + name);
    game.Tap("Submit");
  }
};

/// The first start makes the account, and with it drops what the device held for another.
TEST(FirstRunSettingsTest, ShowTheNameThatTheNewAccountWasGiven) {
  // A fresh game without the fixture, so that this is truly a first start.
  Playtest game;
  for (const char* command : {"launch", "home", "tap SettingsTab"}) game.Run(command);
  const std::string name = GetSystem<GameServerService>().Session().Username;
  EXPECT_THAT(name, Not(IsEmpty()));
  EXPECT_THAT(Sight::Texts(game.GetEngine().GetStage()), Contains(name));
}

TEST_F(SettingsTest, TheSwitchesSilenceTheGameAndSurviveAKill) {
  LaunchTo("SettingsTab");
  EXPECT_THAT(SwitchesShown(), Each(true));
  EXPECT_TRUE(CanBeHeard("HomepageMusic"));
  EXPECT_TRUE(EffectsCanBeHeard());
  for (const char* name : kSwitches) game.Tap(name);

  // The same checks run twice: on the live game, and after a kill, when the values can only come
  // from storage.
  for (const bool restart : {false, true}) {
    if (restart) {
      game.Kill();
      LaunchTo("SettingsTab");
    }
    EXPECT_THAT(SwitchesShown(), Each(false));
    EXPECT_FALSE(CanBeHeard("HomepageMusic"));
    EXPECT_FALSE(EffectsCanBeHeard());
    EXPECT_FALSE(GetSystem<MobileNotificationsSystem>().EnabledNotifications());
  }

  // One switch back on must not bring the other along: the music returns and the effects stay
  // silent.
  game.Tap("MusicButton");
  EXPECT_TRUE(CanBeHeard("HomepageMusic"));
  EXPECT_FALSE(EffectsCanBeHeard());
}

TEST_F(SettingsTest, ADamagedMapGivesTheDefaultsAndIsReplaced) {
  game.Run("launch");
  // The JSON breaks off in the middle of a value that would have turned the music off. None of it
  // may be used, so the music has to come up on like the rest.
  Preferences().SetString(SettingsManager::kPreferencesKey, R"({"Music":"Fal)");
  game.Kill();
  LaunchTo("SettingsTab");
  EXPECT_THAT(SwitchesShown(), Each(true));
  // The whole string is compared, so the order of the keys and the switches' values as "True"
  // texts are part of the stored format. Doubled braces are fmt's way to write one.
  EXPECT_EQ(Preferences().GetString(SettingsManager::kPreferencesKey),
            fmt::format(R"({{"Music":"True","Sfx":"True","Haptic":"True","Notifications":"True",)"
                        R"("Username":"{}","PlayerId":"{}"}})",
                        GetSystem<GameServerService>().Session().Username, UserId()));
}

TEST_F(SettingsTest, ARenameShowsOnTheLeaderboardAndARefusedOneNowhere) {
  // The leaderboard is visited before the rename, so the page has already shown the old name and
  // has to replace it.
  LaunchTo("LeaderboardTab");
  game.Tap("SettingsTab");
  Rename("Wobbler");
  Rename("<b>x</b>");
  EXPECT_THAT(Texts(), Contains("Wobbler"));
  game.Tap("LeaderboardTab");
  EXPECT_THAT(Texts(), AllOf(Contains("Wobbler"), Contains("Friends")));
  EXPECT_THAT(game.Errors(), IsEmpty());
  // A refused name is the player's doing and gives a warning, which is why no error may be logged
  // above.
  EXPECT_THAT(game.Warnings(), Contains(HasSubstr("The name <b>x</b> was refused: A name holds no control")));

  game.Tap("SettingsTab");
  // Placeholders of printf and of fmt: the name has to appear as typed and must not be taken for a
  // format string.
  Rename("%s{0}");
  EXPECT_THAT(Texts(), Contains("%s{0}"));
}

TEST_F(SettingsTest, OnlyAConfirmedDeletionThatSucceedsLeadsToANewPlayer) {
  LaunchTo("SettingsTab");
  const std::string oldId = UserId();
  // Turns one switch off as a marker: it has to survive the failed deletion and be gone after the
  // one that succeeds.
  game.Tap("MusicButton");
  // Answers No the first time, then opens the question again and leaves it open while the network
  // goes off.
  for (const char* label : {"DeleteButton", "No", "DeleteButton"}) game.Tap(label);
  game.Run("network off");
  game.Tap("Yes");
  EXPECT_THAT(Texts(), Contains("Error"));
  game.Tap("Ok");
  // The account is still there after the failure, with its level, and so are the preferences on
  // the device.
  EXPECT_EQ(game.Admin().Player().level, 12);
  EXPECT_FALSE(SettingsManager::IsOn(SettingsManager::kMusic));

  game.Run("network on");
  game.Tap("DeleteButton");
  game.Tap("Yes");
  // A deletion that succeeds ends the game, so the new player appears with the next launch.
  EXPECT_FALSE(game.IsRunning());
  game.Run("launch");
  EXPECT_NE(UserId(), oldId);
  EXPECT_EQ(game.Admin().Player().level, 1);
  EXPECT_THAT(SwitchesShown(), Each(true));
}

TEST_F(SettingsTest, ADeletedAccountLeavesNoReminderOrPreferenceBehind) {
  // Lives to refill, and a trip away that hands the reminders to the device before the deletion.
  game.Run("set lives 2");
  LaunchTo("SettingsTab");
  game.Run("away 60");
  const std::string& folder = game.GetOptions().game.dataDir;
  const auto scheduledBefore = JournalLines(folder, "Notifications schedule");
  // Without a reminder scheduled first, the checks after the deletion would prove nothing.
  ASSERT_THAT(scheduledBefore, Contains(HasSubstr("Marvello")));
  game.Tap("DeleteButton");
  game.Tap("Yes");
  ASSERT_FALSE(game.IsRunning());

  // Closing the game may not schedule the reminders again for an account that is gone.
  EXPECT_EQ(JournalLines(folder, "Notifications schedule"), scheduledBefore);
  SdkJournal journal(folder);
  // A second center built on the same folder reads what was stored, independent of the game that
  // has ended.
  EXPECT_THAT(LocalNotificationCenter(journal, folder).Scheduled(), IsEmpty());
  // A file that is gone and one that is empty both count as cleared.
  for (const char* file : {"/preferences.jsonl", "/protected.jsonl"})
    EXPECT_EQ(Files::TryRead(folder + file).value_or(""), "") << file;
}

TEST_F(SettingsTest, ThePlainButtonsReachTheDevice) {
  LaunchTo("SettingsTab");
  EXPECT_EQ(LinkOpenedBy("ToSButton"), "https://example.com/marvello/terms");
  EXPECT_EQ(LinkOpenedBy("PrivacyPolicyButton"), "https://example.com/marvello/privacy");
  std::string copied;
  const auto listening = AppEnvironment::Current().OnCopy.Subscribe([&](const auto& text) { copied = text; });
  game.Tap("IDButton");
  EXPECT_EQ(copied, UserId());
  game.Tap("RateUsButton");
  EXPECT_THAT(Journal(), Contains(HasSubstr("launchReview")));
}

TEST_F(SettingsTest, SupportOpensAnActiveHttpsFormAndOtherwiseAMail) {
  LaunchTo("SettingsTab");
  // The flag may be the text "TRUE" as well as a boolean. The form's own query gives way to the
  // user id, while the fragment after # stays at the end.
  game.Admin().SetFlag("FeedbackForm", R"({"isActive": "TRUE", "url": "https://example.com/f?old=1#top"})");
  EXPECT_EQ(LinkOpenedBy("SupportButton"), "https://example.com/f?user_id=" + UserId() + "#top");

  // Each of these fails for one reason: switched off, a text that is not true, a scheme other than
  // https, no url, and no JSON at all.
  for (const char* flag :
       {R"({"isActive": false, "url": "https://example.com"})",
        R"({"isActive": "yes", "url": "https://example.com"})",
        R"({"isActive": true, "url": "market://details"})", R"({"isActive": true})", "broken"}) {
    game.Admin().SetFlag("FeedbackForm", flag);
    EXPECT_THAT(
        LinkOpenedBy("SupportButton"),
        AllOf(StartsWith("mailto:support@example.com?subject=marvello%20Feedback&body=Please%20enter"),
              HasSubstr("v1.0.0%28100%29%0AUser%20ID%3A%20" + UserId())))
        << flag;
  }
}

}  // namespace
}  // namespace Tamsel
