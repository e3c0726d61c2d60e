/*
 * Checks how the game gets from launch to its first playable scene, and what it shows when
 * something holds it up. Most tests share one fixture: they arrange the account, flags, clock,
 * network or save, launch, and then read the active scene, popups, texts, journal and logged
 * errors. A held start waits behind a popup, which the test answers with a tap once the cause is
 * gone or still there. Tests that alter the save's files by hand quit or kill the game first. The
 * parameterized test records the writes of an undisturbed start, then repeats the start with
 * chosen writes refused.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include <fstream>

#include "core/Constants.h"
#include "core/config/ConfigurationData.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/server/Call.h"
#include "platform/backend/server/Database.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Json.h"
#include "platform/base/ResourceLoader.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "platform/sdk/notifications/LocalNotificationCenter.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "support/FailingDisk.h"
#include "support/JournalLines.h"
#include "support/SaveDamage.h"
#include "support/TestRuntime.h"
#include "support/WriteProtection.h"
#include "ui/UISystem.h"
#include "ui/shell/FirstScreenBackdrop.h"

namespace Tamsel {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Still being the active scene after a launch is how the tests recognise a start that is held.
constexpr char kSplashScene[] = "SplashScene";

// Holds one Playtest, which a test may launch, quit and launch again. Its data folder outlasts
// each launch, so a later start finds what an earlier one saved.
struct StartupTest : Test {
  // Runs the start through to where the game comes to rest, be that a playable scene or a popup.
  // Tests that must act in the middle of a start call game.Launch() themselves and settle later.
  void Launch() {
    game.Launch();
    game.Settle();
  }
  const std::string& Scene() const { return game.GetEngine().Scenes().ActiveName(); }
  // Either scene counts, because a new account goes straight into its first level while one
  // further on lands on the home screen.
  bool HasStarted() const {
    return Scene() == Constants::SCENE_MAIN || Scene() == Constants::JELLY_SCENE_GAMEPLAY;
  }
  std::vector<std::string> Texts() const { return Sight::Texts(game.GetEngine().GetStage()); }
  // Reads from the data folder and not from the running game, so the lines of earlier launches are
  // included. Tests pass an empty prefix to get every line.
  std::vector<std::string> Journal(std::string_view prefix) const {
    return JournalLines(game.GetOptions().game.dataDir, prefix);
  }

  /// The ids of the notifications with that title which the device holds while the game is in the background.
  std::vector<int> HandedOver(std::string_view title) const {
    // The requests are read between pausing and resuming; without the resume the rest of the test
    // would run with the game in the background.
    game.GetEngine().SetPaused(true);
    std::vector<int> ids;
    for (const auto& request : GetSystem<MobileNotificationsSystem>().Platform()->Scheduled()) {
      // Matching by prefix lets a caller leave out the end of a title, and an empty title takes in
      // every request.
      if (request.Notification.Title.starts_with(title)) ids.push_back(*request.Notification.Id);
    }
    game.GetEngine().SetPaused(false);
    return ids;
  }

  /// The text of the player's document of that key, as the save holds it.
  std::string Document(const std::string& key) {
    std::string text;
    game.Admin().EditPlayer([&](Call& player) {
      // The lambda fills the local through a reference, so the result depends on EditPlayer having
      // run it before it returns. A document that does not exist comes back as an empty string.
      text = player.Db()
                 .First("SELECT json FROM documents WHERE user_id = ? AND key = ?", {player.UserId(), key})
                 .value_or("");
    });
    return text;
  }
  // Changes a row that is already there; for a key without a document the UPDATE matches nothing
  // and adds nothing.
  void SetDocument(const std::string& key, const std::string& text) {
    game.Admin().EditPlayer([&](Call& player) {
      player.Db().Run("UPDATE documents SET json = ? WHERE user_id = ? AND key = ?",
                      {text, player.UserId(), key});
    });
  }

  // Tests append to this path to reach SQLite's own side files, such as the "-wal" log, and the
  // ".damaged" copies that the game's message names.
  std::string SavePath() const { return game.GetOptions().game.SaveFolder() + "/backend/marvello.db"; }
  std::string UserId() const { return GetSystem<GameServerService>().UserId(); }

  // Built but not launched when the test body begins, so that the account, clock and network can
  // be set up before the first start.
  Playtest game;
};

// Covers two starts on one device: the first clears leftover preferences and makes the account,
// the second must keep both the preferences and the account.
TEST_F(StartupTest, AFirstStartWipesTheDeviceAndTheSecondHasTheSameAccount) {
  game.Launch();
  // Written before the sign-in, so it stands for what was on the device before the first start; it
  // must be gone once that start is through.
  Preferences().SetInt("left over", 1);
  // Stops as soon as the sign-in is done, while other systems are still starting. That is why the
  // progress below lies strictly between 0 and 1 and the splash scene is still up.
  game.RunUntil(
      [] { return FindSystem<GameServerService>() && GetSystem<GameServerService>().IsInitialized(); },
      "the sign-in");
  EXPECT_EQ(Scene(), kSplashScene);
  EXPECT_THAT(Texts(), Contains(StartsWith("V.")));
  EXPECT_THAT(SystemsContainer::Current()->InitializationProgress(), AllOf(Gt(0), Lt(1)));
  game.Settle();
  EXPECT_TRUE(HasStarted());
  EXPECT_FALSE(Preferences().HasKey("left over"));
  const std::string user = GetSystem<GameServerService>().UserId();
  // Written after the wipe of the first start, so if it were missing later, the second start would
  // have wiped the device again.
  Preferences().SetInt("kept", 1);
  game.Quit();

  Launch();
  EXPECT_TRUE(HasStarted());
  EXPECT_EQ(GetSystem<GameServerService>().UserId(), user);
  EXPECT_TRUE(Preferences().HasKey("kept"));
  // One list covers both starts: the login of the first, then a logout, then the login of the
  // second.
  EXPECT_THAT(Journal("AppServices event log"),
              ElementsAre(EndsWith("login"), EndsWith("logout"), EndsWith("login")));
  EXPECT_THAT(Journal(""), IsSupersetOf({"AppServices crashUser " + user, "Telemetry user " + user,
                                         "SessionRecording user " + user}));
  EXPECT_THAT(Journal("AppServices userProperty"),
              IsSupersetOf({HasSubstr("build_number"), HasSubstr("attribution_id")}));
  EXPECT_THAT(game.Errors(), IsEmpty());

  // Looks through the journal of both starts for the tokens of the current session. An empty token
  // would be found in every line, so the check also fails if the session has no tokens.
  const ServerSession& session = GetSystem<GameServerService>().Session();
  for (const std::string& secret : {session.AuthToken, session.RefreshToken, std::string("example-")}) {
    EXPECT_THAT(Journal(""), Each(Not(HasSubstr(secret))));
  }
}

// Uses a lost sign-in request as a detector: a start that restores its session never sends it and
// goes through, while a start that has to sign in is held.
TEST_F(StartupTest, AStoredSessionIsRestoredUnlessItEndsWithinTheHour) {
  game.Admin().SetLevel(2);
  Launch();
  // The two lifetimes lie just on either side of the hour, at 61 and 59 minutes. The clock moves
  // in steps of 30 seconds, which is too little to carry either case across the limit.
  for (const auto& [lifeLeft, signsIn] : {std::pair(61min, false), std::pair(59min, true)}) {
    // Copied before the kill, because the service that owns the session goes away with the game.
    const ServerSession session = GetSystem<GameServerService>().Session();
    game.Kill();
    while (!session.HasRefreshExpired(game.GetClock().Now() + lifeLeft)) game.GetClock().Advance(30s);
    // Only this one call is lost, so nothing but a needed sign-in can hold the start.
    game.Network().LoseNext(Loss::Request, 1, "account.authenticate");
    Launch();
    EXPECT_EQ(HasStarted(), !signsIn);
  }
}

// Three attempts fail in a row, and each must bring the popup back with a button that still works.
TEST_F(StartupTest, OfflineTryAgainComesAsOftenAsNeeded) {
  game.Network().SetOff();
  Launch();
  for (size_t failures = 1; failures <= 3; ++failures) {
    game.Wait(1);
    EXPECT_THAT(Sight::Popups(), ElementsAre("ConnectionLostPopup"));
    // The errors add up over the attempts, so the nth failure must find exactly n of them; more
    // would mean retries that the player did not ask for.
    EXPECT_THAT(game.Errors(), Contains(StartsWith("Failed to initialize systems")).Times(failures));
    // The network returns before the third tap, so the third popup is the last and its tap starts
    // the game.
    if (failures == 3) game.Network().SetOn();
    game.Tap("Try Again");
  }
  EXPECT_TRUE(HasStarted());
  // The failed attempts must leave no login behind; only the one that got through is counted.
  EXPECT_THAT(Journal("AppServices event login"), SizeIs(1));
}

// Takes the reads of the player's progress one at a time. If any fails for good, the game must
// wait and not go on with default values.
TEST_F(StartupTest, ProgressThatCouldNotBeReadHoldsTheStartUntilTryAgainReadsIt) {
  game.Admin().SetLevel(24);
  game.Admin().SetCoins(2000);
  game.Admin().CompleteTutorials();
  game.Admin().SetEventsEnabled(false);
  for (const char* read : {"stats.get", "economy.get", "energy.get", "inventory.list"}) {
    SCOPED_TRACE(read);
    // Loses as many answers as the policy allows tries, so the read runs out of retries. With one
    // fewer, the last retry would succeed and no popup would appear.
    game.Network().LoseNext(Loss::Answer, RetryPolicies::Network.tries, read);
    Launch();
    EXPECT_THAT(Sight::Popups(), ElementsAre("ConnectionLostPopup"));
    EXPECT_EQ(Scene(), kSplashScene);
    game.Tap("Try Again");
    ASSERT_EQ(Scene(), Constants::SCENE_MAIN);
    // These are the values set at the top, so finding them proves that the retry read the real
    // progress and did not fall back on a fresh account.
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 24", "2000"}));
    game.Quit();
  }
}

// Here the network works but a stored document has the wrong form, so the popup is the general one
// with a text of its own and not the one for a lost connection.
TEST_F(StartupTest, ProgressThatTheBackendCannotReadHoldsTheStartWithAWordAndTryAgain) {
  game.Admin().SetLevel(24);
  game.Admin().SetCoins(2000);
  game.Admin().CompleteTutorials();
  game.Admin().SetEventsEnabled(false);
  for (const char* key : {"stats", "wallet"}) {
    SCOPED_TRACE(key);
    // Kept so that the same text can be put back; the level and coins expected at the end come
    // from it.
    const std::string sound = Document(key);
    // It parses, so the save is sound, but it is no record of its kind.
    SetDocument(key, R"("not a record")");
    Launch();
    // The first tap meets the document still broken and must lead to the same popup again. The
    // document is restored just before the second tap, which then gets through.
    for (int tries = 1; tries <= 2; ++tries) {
      EXPECT_EQ(Scene(), kSplashScene) << "nothing that could not be read is played on";
      EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
      EXPECT_THAT(Texts(), Contains("Something went wrong while loading your progress, please try again."));
      if (tries == 2) SetDocument(key, sound);
      game.Tap("Try Again");
    }
    ASSERT_EQ(Scene(), Constants::SCENE_MAIN);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 24", "2000"}));
    game.Quit();
  }
}

// The first launch creates the save and its account, so that the test can tell at the end whether
// the held start kept them.
TEST_F(StartupTest, ASaveThatCannotBeWrittenHoldsTheStartAndSaysWhere) {
  Launch();
  const std::string user = UserId();
  game.Quit();
  WriteProtection protection(SavePath());
  // Where the protection has no effect the start would simply succeed, and the expectations below
  // would test nothing.
  if (!protection.Holds()) GTEST_SKIP() << "This file system cannot protect the save.";

  Launch();
  // The popup must return after a tap while the save is still protected; the protection is lifted
  // only before the second tap.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
    EXPECT_THAT(Texts(), AllOf(Contains("Cannot Save"),
                               Contains(HasSubstr(game.GetOptions().game.SaveFolder() + "/backend"))));
    // Nothing is read that the player could take for the state of the game.
    EXPECT_FALSE(SystemsContainer::Current()->IsInitialized());
    EXPECT_EQ(Scene(), kSplashScene);
    EXPECT_THAT(game.Errors(), Each(HasSubstr("cannot be written")));
    if (attempt == 2) protection.Lift();
    game.Tap("Try Again");
  }
  EXPECT_TRUE(HasStarted());
  EXPECT_EQ(UserId(), user);
  // One error for each held attempt and none from the launches that worked. It also backs up the
  // Each above, which an empty list would satisfy.
  EXPECT_THAT(game.Errors(), SizeIs(2));
}

// SQLite writes to side files next to the database and creates them in its folder, so a database
// that is itself writable is not enough for saving.
TEST_F(StartupTest, AFileBesideTheSaveOrAFolderThatCannotBeWrittenHoldsTheStartToo) {
  Launch();
  game.Quit();
  const std::string folder = game.GetOptions().game.SaveFolder() + "/backend";
  for (const std::string& path : {SavePath() + "-wal", SavePath() + "-journal", folder}) {
    SCOPED_TRACE(path);
    // Remembers whether the test makes the path itself, since only then may it be removed
    // afterwards. The folder is there already and holds the save, so it has to stay.
    const bool made = !std::filesystem::exists(path);
    // The unnamed stream creates an empty file and closes it at once, which gives the protection
    // something to apply to.
    if (made) std::ofstream{path};
    WriteProtection protection(path);
    if (!protection.Holds()) GTEST_SKIP() << "This file system cannot protect the save.";

    Launch();
    EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
    EXPECT_THAT(Texts(), AllOf(Contains("Cannot Save"), Contains(HasSubstr(folder))));
    EXPECT_FALSE(SystemsContainer::Current()->IsInitialized());
    protection.Lift();
    game.Tap("Try Again");
    EXPECT_TRUE(HasStarted());
    game.Quit();
    if (made) std::filesystem::remove(path);
  }
}

// Imitates a full disk with a file size limit of zero, under which a write that would make a file
// grow fails.
TEST_F(StartupTest, ASaveOnAFullDiskHoldsTheStartUntilItTakesWritesAgain) {
  Launch();
  const std::string user = UserId();
  game.Quit();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with an error that the game can handle.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops. The hard limit keeps its value, because a process without
  // privileges could not raise it again.
  const rlimit full{0, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Launch();
  // The results go into locals first and are checked after the limit is restored: the limit holds
  // for the whole process, so a report written to a file would fail as well.
  const bool held = Sight::Popups() == std::vector<std::string>{"GeneralPopup"};
  const auto texts = Texts();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_TRUE(held);
  EXPECT_THAT(texts, Contains("Cannot Save"));
  EXPECT_THAT(game.Errors(), Contains(HasSubstr("cannot be written")));
  game.Tap("Try Again");
  EXPECT_TRUE(HasStarted());
  EXPECT_EQ(UserId(), user);
}

// Nothing of the old save can be read here, so the player gets a new account, but not before being
// told.
TEST_F(StartupTest, ADamagedSaveIsToldOfOnceAndANewGameBegins) {
  Launch();
  const std::string user = UserId();
  game.Quit();
  // Replaces the whole file with zeros. SQLite expects its own signature at the start of a
  // database, so not even the header is usable.
  std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << std::string(8192, '\0');

  // Told again after a start that ended before the player answered.
  for (int start = 1; start <= 2; ++start) {
    Launch();
    EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
    EXPECT_THAT(Texts(),
                AllOf(Contains("Saved Game Damaged"), Contains(HasSubstr(SavePath() + ".damaged."))));
    EXPECT_FALSE(HasStarted());
    // Killing the game with the popup still unanswered must not count as having told the player,
    // so the second start has to show it again.
    if (start == 1) game.Kill();
  }
  game.Tap("Okay");
  EXPECT_TRUE(HasStarted());
  EXPECT_NE(UserId(), user);
  game.Quit();

  Launch();
  EXPECT_TRUE(HasStarted());
  EXPECT_THAT(Texts(), Not(Contains("Saved Game Damaged")));
  // A single error over all three launches: the popup appeared twice, but the damage was logged
  // once.
  EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("The saved game is damaged")));
}

// Unlike a save that is lost entirely, each of these leaves enough to keep the account, and the
// message must fit what was hit.
TEST_F(StartupTest, ASaveDamagedInPartKeepsTheProgressAndSaysWhatMayBeLost) {
  // One kind of damage, done to the save while the game is down, with the part of the popup's text
  // that must follow from it.
  struct Case {
    const char* damage;
    std::function<void(const std::string& save, const std::string& user)> apply;
    const char* told;
  };
  const Case cases[] = {
      {"a page of the events",
       [](const std::string& save, const std::string& user) {
         // Leaves the commits in the write-ahead log, as a process that died would.
         CommitAndKill(save, user, 200);
         // Moves the log into the main file and empties it. Otherwise the log could still hold an
         // intact copy of the page that is damaged next.
         SQLite::Database(save, SQLite::OPEN_READWRITE).exec("PRAGMA wal_checkpoint(TRUNCATE)");
         ASSERT_TRUE(DamagePage(save, "events"));
       },
       "Your progress, coins and goods are kept."},
      {"the log",
       [](const std::string& save, const std::string& user) {
         // The log is left in place this time, and the noise starts at its middle: earlier commits
         // stay readable while later ones do not, hence the warning about the latest progress.
         CommitAndKill(save, user, 40);
         WriteNoise(save + "-wal", static_cast<std::streamoff>(std::filesystem::file_size(save + "-wal") / 2),
                    4096, 4);
       },
       "your latest progress may be lost"},
      {"a torn record of the stats, which the file's check passes",
       [](const std::string& save, const std::string& user) {
         // SQLite sees an ordinary row here, since only the JSON inside it is cut off. The damage
         // shows when the document is parsed, not when the file is checked.
         SQLite::Database db(save, SQLite::OPEN_READWRITE);
         SQLite::Statement tear(
             db, R"(INSERT OR REPLACE INTO documents VALUES (?, 'stats', '{"current_level": {"Va'))");
         tear.bind(1, user);
         tear.exec();
       },
       "some of your progress, coins or goods may be lost; the rest is kept."},
  };
  // The account that the device signs in to again is the one that was damaged, with all that it holds.
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.damage);
    Launch();
    // Read anew for every case, from a start that shows no damage, and compared after the repair
    // to prove that the account was kept.
    const std::string user = UserId();
    game.Quit();
    tried.apply(SavePath(), user);

    Launch();
    EXPECT_THAT(Texts(), AllOf(Contains("Saved Game Damaged"),
                               Contains(AllOf(HasSubstr(tried.told), HasSubstr(SavePath() + ".damaged")))));
    game.Tap("Okay");
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(UserId(), user);
    game.Quit();
  }
}

// If the popup cannot be shown there is no button to tap, so the game has to try again by itself,
// and not in every frame.
TEST_F(StartupTest, WithoutItsPopupTheRetryPausesBetweenAttempts) {
  game.Network().SetOff();
  game.Launch();
  // Replaces the popup's template with a bare node, so that displaying it fails. This comes after
  // the launch, when the engine exists, and before the start gets as far as needing the popup.
  game.GetEngine().Templates().Define("popups/ConnectionLostPopup", "<Node/>");
  game.Settle();
  game.Wait(7);
  // Exactly two failures in this time show both that the game goes on trying and that it waits for
  // seconds in between.
  EXPECT_THAT(game.Errors(), Contains(StartsWith("Error displaying connection lost popup")).Times(2));
  game.Network().SetOn();
  game.RunUntil([this] { return HasStarted(); }, "the start");
}

// Neither call is essential to playing, so each failure must be logged and passed over.
TEST_F(StartupTest, AFailedIdentityUpdateOrBuildCheckDoesNotStrandThePlayer) {
  game.Admin().SetLevel(2);
  // If this minimum were read it would demand an update, so reaching the game shows that a failed
  // read counts as no minimum.
  game.Admin().SetFlag(Constants::MIN_BUILD_NUMBER, "999999");
  game.Network().LoseNext(Loss::Request, 1, "liveops.properties");
  game.Launch();
  // Waits for the services first, so that the losses set next fall on what comes after them, the
  // build check.
  game.RunUntil([] { return SystemsContainer::Current() && SystemsContainer::Current()->IsInitialized(); },
                "the services");
  game.Network().LoseNext(Loss::Request, 5, "liveops.flags");
  game.Settle();
  EXPECT_TRUE(HasStarted());
  EXPECT_THAT(game.Errors(), ElementsAre(StartsWith("Failed to update the identity properties"),
                                         StartsWith("Failed to get min build number")));
}

// Tries a minimum one above the build, one equal to it and one too large for an int; only the
// first may stop the player.
TEST_F(StartupTest, OnlyAMinimumAboveTheBuildAsksForAnUpdateAndNothingFollowsIt) {
  // Taken from the game's own data, so the test keeps working when the build number changes.
  const int build = ConfigurationData::Parse(ResourceLoader::ReadText("data/ResourcesData.json")).BuildNumber;
  game.Admin().SetFlag(Constants::MIN_BUILD_NUMBER, std::to_string(build + 1));
  Launch();
  std::vector<std::string> opened;
  const auto listening =
      AppEnvironment::Current().OnOpenUrl.Subscribe([&](const std::string& url) { opened.push_back(url); });
  game.Tap("Update");
  game.Tap("Update");
  // Two taps, but one opened link: the second tap must not open the page again.
  EXPECT_THAT(opened, ElementsAre(StartsWith("https://")));
  EXPECT_THAT(Texts(), Contains("Update Required"));
  EXPECT_EQ(Scene(), kSplashScene);
  // The empty title matches every notification, so a start that stops here must have scheduled
  // none at all.
  EXPECT_THAT(HandedOver(""), IsEmpty());
  EXPECT_THAT(Journal("AppServices event ForceUpdatedPrompted"),
              ElementsAre(HasSubstr(std::to_string(build))));

  // A minimum equal to the build is met. The other is above 2147483647, the largest 32-bit int,
  // and must be passed over without locking the player out.
  for (const std::string& minimum : {std::to_string(build), std::string("99999999999")}) {
    game.Kill();
    game.Admin().SetFlag(Constants::MIN_BUILD_NUMBER, minimum);
    Launch();
    EXPECT_TRUE(HasStarted()) << minimum;
  }
}

TEST_F(StartupTest, TheDailyRemindersFollowLocalTimeAndAreNeverDoubled) {
  game.Admin().SetLevel(2);
  game.GetClock().SetLocalOffset(-8h);
  // With the offset of -8 hours this is 17:59 on 4 January local time, although the date in UTC is
  // already the 5th. Reminders planned by the UTC date would fall on other days.
  game.GetClock().Set(*ParseUtc("2027-01-05T01:59:00Z"));
  Launch();
  const auto week = UnorderedElementsAre(1000003, 1000004, 1000005, 1000006, 1000007, 1000008, 1000009);
  EXPECT_THAT(HandedOver("Marvello"), week);
  // Going to the background a second time must replace the seven reminders and not add another
  // set.
  EXPECT_THAT(HandedOver("Marvello"), week);

  // The time away carries the clock past today's reminder, so the first of the seven ids drops
  // out.
  game.Away(120);
  const auto fromTomorrow = UnorderedElementsAre(1000004, 1000005, 1000006, 1000007, 1000008, 1000009);
  EXPECT_THAT(HandedOver("Marvello"), fromTomorrow);
  game.Quit();
  Launch();
  // A new start plans the reminders again and must neither bring back today's nor double the
  // others.
  EXPECT_THAT(HandedOver("Marvello"), fromTomorrow);
}

TEST_F(StartupTest, TheLifeNoticesFollowTheLives) {
  game.Admin().SetLevel(2);
  Launch();
  // With all lives there is nothing to refill, so no notice is due.
  EXPECT_THAT(HandedOver("Full Energy Alert!"), IsEmpty());
  for (int spent = 0; spent < 2; ++spent) {
    game.Await(GetSystem<EnergyService>().SpendEnergyAsync(Constants::ENERGY_LIVES, 1));
    // Still one of each after the second life is spent: the notices are planned afresh and do not
    // pile up.
    EXPECT_THAT(HandedOver("One Life Refilled! \u2764"), SizeIs(1));
    EXPECT_THAT(HandedOver("Full Energy Alert! \u2764"), SizeIs(1));
  }
}

// Steps through the start frame by frame, because a blank frame in between would go unseen after
// settling.
TEST_F(StartupTest, TheWindowIsNeverBlankOnTheWayToTheFirstLevel) {
  game.Launch();
  int blankFrames = 0;
  do {
    game.Step();
    // Compares the frame with an empty draw list; the bool adds 1 for each frame that shows
    // nothing. The time limit ends the loop if the level never comes, and the scene check after it
    // tells the two endings apart.
    blankFrames += game.GetEngine().Draw().LooksLike(DrawList());
  } while (Scene() != Constants::JELLY_SCENE_GAMEPLAY && GameTime() < 10);
  EXPECT_EQ(Scene(), Constants::JELLY_SCENE_GAMEPLAY);
  EXPECT_EQ(blankFrames, 0);
}

TEST_F(StartupTest, TheTitleCardFadesAwayInFrontOfTheHomeScreen) {
  // Sets up a player who lands on the home screen, as a new account would be taken to its first
  // level.
  for (const char* command : {"set level 12", "set tutorials done", "set events off", "start"})
    game.Run(command);
  // Stops when the first screen becomes active; settling instead could let the fade run out before
  // it is looked at.
  game.RunUntil([] { return FindSystem<UISystem>() && GetSystem<UISystem>().ActiveScreen(); },
                "the first screen");
  // A tenth of a second in, the card must be partly transparent, and 0.3 seconds in it must be
  // gone.
  game.Wait(0.1f);
  const auto* card = FindOnStage<FirstScreenBackdrop>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->GetNode().GetSorting()->layer, SortingLayer::Overlay);
  EXPECT_GT(card->GetNode().Alpha(), 0);
  EXPECT_LT(card->GetNode().Alpha(), 1);

  game.Wait(0.2f);
  EXPECT_FALSE(FindOnStage<FirstScreenBackdrop>());
}

/// How one start met a disk that refused one of its writes, or all of them of one kind from then on.
struct RefusedStart {
  // The launch itself threw, before there was a scene or popup to look at.
  bool refusedToLaunch = false;
  // Set only if "Cannot Save" was shown exactly once, in the only popup.
  bool askedToSave = false;
  // True from the outset, since it is put to the test only when the disk goes on refusing; other
  // starts leave it as it is.
  bool askedAgain = true;
  bool started = false;
  // The message of a refused launch, if there was one, followed by the write that was refused, for
  // the failure report.
  std::string what;
};

// The fixture's HasStarted for tests that build a Playtest of their own.
bool HasStartedIn(const Playtest& game) {
  const std::string& scene = game.GetEngine().Scenes().ActiveName();
  return scene == Constants::SCENE_MAIN || scene == Constants::JELLY_SCENE_GAMEPLAY;
}

/// Starts the game in `folder` on a disk that refuses the `nth` of the start's writes; mends the disk when
/// the game stops at that and goes on as the player would.
RefusedStart StartRefused(const std::string& folder, int nth, int error, bool every) {
  Playtest::Options options;
  options.game.dataDir = folder;
  // Set up before the game, just as in the run that records the writes, so that the nth write
  // means the same one in both. Being declared first, it also outlives the game.
  FailingDisk disk;
  disk.Fail(nth, error, every);
  RefusedStart start;
  Playtest game(options);
  try {
    game.Launch();
  } catch (const Error& refusal) {
    // Before there is any window: the game's window says why, and the player starts it again.
    start.refusedToLaunch = true;
    start.what = refusal.what();
    disk.Mend();
    game.Launch();
  }
  game.Settle();
  // This start may have made fewer writes than the recorded one, so the index is capped: for the
  // 5th of 3 writes it names the last, at index 2.
  start.what += " " + disk.Writes().at(std::min<size_t>(nth, disk.Writes().size()) - 1);
  if (!HasStartedIn(game)) {
    start.askedToSave = Sight::Popups() == std::vector<std::string>{"GeneralPopup"} &&
                        std::ranges::count(Sight::Texts(game.GetEngine().GetStage()), "Cannot Save") == 1;
    // After a single refusal the disk works again and a tap would simply succeed, so asking again
    // can be tested only when every later write fails too.
    if (every && start.askedToSave) {
      // Until the disk is mended, it asks again.
      game.Tap("Try Again");
      start.askedAgain = !HasStartedIn(game) && Sight::Popups() == std::vector<std::string>{"GeneralPopup"};
    }
    disk.Mend();
    // A start that was held without the right popup gets no tap. It then stays unstarted, and the
    // test reports it.
    if (start.askedToSave) game.Tap("Try Again");
  }
  start.started = HasStartedIn(game);
  return start;
}

/// The writes of a start to refuse, counted from 1: the first and the last of each run of one call on one
/// file, as the lines of one journal or the pages of one transaction. Those between them fail at the same
/// step of the start, with what came before them written; a transaction's commit is a call of its own.
std::vector<int> WritesToRefuse(const std::vector<std::string>& writes) {
  // For the writes A, A, A, B this gives 1, 3 and 4: the second A neither opens nor closes a run,
  // and B does both but is added once.
  std::vector<int> chosen;
  for (size_t i = 0; i < writes.size(); ++i) {
    const bool opensRun = i == 0 || writes[i] != writes[i - 1];
    const bool closesRun = i + 1 == writes.size() || writes[i] != writes[i + 1];
    if (opensRun || closesRun) chosen.push_back(static_cast<int>(i) + 1);
  }
  return chosen;
}

/// A start, the first or a later one, on a disk that refuses one write or, `every`, all from one on.
struct StartOnRefusingDisk {
  // Either "first" or "later"; compared as text in the test and used in the test's name.
  const char* start;
  // The errno value that the refused write reports.
  int error;
  bool every;
};

/// One test a start, so that they run side by side.
class StartWrites : public TestWithParam<StartOnRefusingDisk> {};

// Records the writes of one good start, then repeats that start from the same files for each
// chosen write, with that write refused.
TEST_P(StartWrites, EachOneThatTheDiskRefusesEndsInTheGameOrInTryAgainAndThenTheGame) {
  namespace fs = std::filesystem;
  const auto [kind, error, every] = GetParam();
  const Ostrel::TempDir scratch;
  const std::string later = scratch.Path() + "/later";
  // A first start begins without a data folder. A later one begins from a copy of a folder that a
  // finished start left, which is made once below.
  const bool first = std::string_view(kind) == "first";
  if (!first) {
    Playtest::Options options;
    options.game.dataDir = later;
    Playtest game(options);
    game.Launch();
    game.Settle();
    game.Quit();
  }
  const std::string folder = scratch.Path() + "/start";
  // Puts the folder back to the same state before every start, so that the numbering of the writes
  // stays comparable. It runs while no FailingDisk exists, so the copying is neither counted nor
  // refused.
  const auto prepare = [&] {
    fs::remove_all(folder);
    if (!first) fs::copy(later, folder, fs::copy_options::recursive);
  };
  prepare();
  std::vector<std::string> writes;
  {
    Playtest::Options options;
    options.game.dataDir = folder;
    // Never told to fail, so it only keeps the list of writes.
    const FailingDisk disk;
    Playtest game(options);
    game.Launch();
    game.Settle();
    // The list of a start that did not get through would be too short to choose from, so the test
    // ends here.
    ASSERT_TRUE(HasStartedIn(game));
    // Read while the game is still running, so writes made on closing it are not taken for part of
    // the start.
    writes = disk.Writes();
  }
  int asked = 0;
  for (const int nth : WritesToRefuse(writes)) {
    prepare();
    const RefusedStart start = StartRefused(folder, nth, error, every);
    SCOPED_TRACE(fmt::format("{} start, write {} of {} refused with {}{}: {}", kind, nth, writes.size(),
                             strerrorname_np(error), every ? " from then on" : "", start.what));
    EXPECT_TRUE(start.started);
    EXPECT_TRUE(start.askedAgain);
    // With no window to explain it, the error's own text has to tell the player which folder is
    // meant.
    if (start.refusedToLaunch) EXPECT_THAT(start.what, HasSubstr(folder));
    asked += start.askedToSave;
  }
  // Not a table of writes that the start shrugs off.
  EXPECT_GT(asked, 0);
}

INSTANTIATE_TEST_SUITE_P(, StartWrites,
                         Values(StartOnRefusingDisk{"first", EIO, false},
                                StartOnRefusingDisk{"first", ENOSPC, true},
                                StartOnRefusingDisk{"later", EIO, false}),
                         [](const auto& info) {
                           // Yields names such as "firstEIO" and "firstENOSPCFromThenOn";
                           // GoogleTest accepts only letters, digits and underscores here.
                           return fmt::format("{}{}{}", info.param.start, strerrorname_np(info.param.error),
                                              info.param.every ? "FromThenOn" : "");
                         });

// Links on the way to the data folder are the user's choice and must work, but a link in place of
// one of the game's own files or folders must stop the launch.
TEST(DataFolder, MayBeReachedThroughLinksButNothingInItMayBeOne) {
  namespace fs = std::filesystem;
  const Ostrel::TempDir scratch;
  // The folder as it is once both links are followed: home leads to disk, and disk to second-disk.
  const std::string real = scratch.Path() + "/second-disk/saves";
  fs::create_directories(scratch.Path() + "/second-disk");
  fs::create_directory_symlink(scratch.Path() + "/second-disk", scratch.Path() + "/disk");
  fs::create_directory_symlink(scratch.Path() + "/disk", scratch.Path() + "/home");
  Playtest::Options options;
  // Through two links, to a folder that the first start makes.
  options.game.dataDir = scratch.Path() + "/home/saves";
  {
    Playtest game(options);
    game.Run("set level 5");
    game.Launch();
    game.Settle();
    EXPECT_TRUE(HasStartedIn(game));
    EXPECT_EQ(game.Run("state")["player"]["level"], 5);
    EXPECT_THAT(game.Errors(), IsEmpty());
    game.Quit();
  }
  for (const char* name : {"device-id", "sdk-journal.jsonl", "preferences.jsonl", "protected.key",
                           "protected.jsonl", "notification-center", "backend", "backend/marvello.db"}) {
    SCOPED_TRACE(name);
    // Built from the resolved folder, so the error must name the real place and not the path
    // through the links.
    const std::string path = real + "/" + name;
    const std::string elsewhere = scratch.Path() + "/elsewhere";
    // Moves the real item out and links to it from its old place. Its content stays reachable, so
    // only the link itself can be the reason for the refusal.
    fs::rename(path, elsewhere);
    fs::is_directory(elsewhere) ? fs::create_directory_symlink(elsewhere, path)
                                : fs::create_symlink(elsewhere, path);
    {
      Playtest game(options);
      EXPECT_THAT([&] { game.Launch(); },
                  ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr("it is a link"))));
    }
    // Removes the link and not what it points to, after which the item returns for the next name.
    fs::remove(path);
    fs::rename(elsewhere, path);
  }
  Playtest game(options);
  game.Launch();
  game.Settle();
  // The refused launches must have left the progress as it was.
  EXPECT_EQ(game.Run("state")["player"]["level"], 5);
}

TEST(Saves, AreForTheUsersEyesOnlyWhateverTheUmask) {
  namespace fs = std::filesystem;
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{002}}) {
    // The mask is printed in decimal, so 022 reads as 18.
    SCOPED_TRACE(mask);
    const Ostrel::TempDir folder;
    Playtest::Options options;
    options.game.dataDir = folder.Path() + "/saves";
    std::vector<std::pair<std::string, fs::perms>> seen;
    // Called while the game runs, when the write-ahead log is there to be looked at too.
    const auto look = [&] {
      for (const auto& entry : fs::recursive_directory_iterator(options.game.dataDir))
        seen.emplace_back(entry.path().filename(), entry.status().permissions());
    };
    // The umask belongs to the whole process, so the old one is kept and put back for the tests
    // that follow.
    const mode_t umaskBefore = umask(mask);
    // The first launch creates the files. The second finds some of them opened to everyone and has
    // to narrow them again.
    for (int launch = 0; launch < 2; ++launch) {
      Playtest game(options);
      game.Launch();
      game.Settle();
      look();
      game.Quit();
      // As an older version left them.
      for (const char* file : {"backend", "backend/marvello.db", "sdk-journal.jsonl"})
        fs::permissions(options.game.dataDir + "/" + file, fs::perms::all);
    }
    umask(umaskBefore);

    EXPECT_THAT(seen,
                IsSupersetOf({Key("backend"), Key("marvello.db"), Key("marvello.db-wal"),
                              Key("sdk-journal.jsonl"), Key("preferences.jsonl"), Key("protected.key")}));
    for (const auto& [name, permissions] : seen) {
      // A folder needs the execute bit to be entered, so 0700 is right for it and 0600 for files.
      // Any other folder in the save would be judged as a file here.
      const bool isFolder = name == "backend";
      EXPECT_EQ(permissions, isFolder ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
          << name;
    }
    // The iterator visits what is inside the data folder but not the folder itself, so that is
    // checked separately.
    EXPECT_EQ(fs::status(options.game.dataDir).permissions(), fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace Tamsel
