#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include <fstream>

#include "core/Constants.h"
#include "core/config/ConfigurationData.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "platform/backend/BackendAdmin.h"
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
#include "support/JournalLines.h"
#include "support/TestRuntime.h"
#include "support/WriteProtection.h"
#include "ui/UISystem.h"
#include "ui/shell/FirstScreenBackdrop.h"

namespace Tamsel {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr char kSplashScene[] = "SplashScene";

struct StartupTest : Test {
  void Launch() {
    game.Launch();
    game.Settle();
  }
  const std::string& Scene() const { return game.GetEngine().Scenes().ActiveName(); }
  bool HasStarted() const {
    return Scene() == Constants::SCENE_MAIN || Scene() == Constants::JELLY_SCENE_GAMEPLAY;
  }
  std::vector<std::string> Texts() const { return Sight::Texts(game.GetEngine().GetStage()); }
  std::vector<std::string> Journal(std::string_view prefix) const {
    return JournalLines(game.GetOptions().game.dataDir, prefix);
  }

  /// The ids of the notifications with that title which the device holds while the game is in the background.
  std::vector<int> HandedOver(std::string_view title) const {
    game.GetEngine().SetPaused(true);
    std::vector<int> ids;
    for (const auto& request : GetSystem<MobileNotificationsSystem>().Platform()->Scheduled()) {
      if (request.Notification.Title.starts_with(title)) ids.push_back(*request.Notification.Id);
    }
    game.GetEngine().SetPaused(false);
    return ids;
  }

  std::string SavePath() const { return game.GetOptions().game.SaveFolder() + "/backend/marvello.db"; }
  std::string UserId() const { return GetSystem<GameServerService>().UserId(); }

  Playtest game;
};

TEST_F(StartupTest, AFirstStartWipesTheDeviceAndTheSecondHasTheSameAccount) {
  game.Launch();
  Preferences().SetInt("left over", 1);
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
  Preferences().SetInt("kept", 1);
  game.Quit();

  Launch();
  EXPECT_TRUE(HasStarted());
  EXPECT_EQ(GetSystem<GameServerService>().UserId(), user);
  EXPECT_TRUE(Preferences().HasKey("kept"));
  EXPECT_THAT(Journal("AppServices event log"),
              ElementsAre(EndsWith("login"), EndsWith("logout"), EndsWith("login")));
  EXPECT_THAT(Journal(""), IsSupersetOf({"AppServices crashUser " + user, "Telemetry user " + user,
                                         "SessionRecording user " + user}));
  EXPECT_THAT(Journal("AppServices userProperty"),
              IsSupersetOf({HasSubstr("build_number"), HasSubstr("attribution_id")}));
  EXPECT_THAT(game.Errors(), IsEmpty());

  const ServerSession& session = GetSystem<GameServerService>().Session();
  for (const std::string& secret : {session.AuthToken, session.RefreshToken, std::string("example-")}) {
    EXPECT_THAT(Journal(""), Each(Not(HasSubstr(secret))));
  }
}

TEST_F(StartupTest, AStoredSessionIsRestoredUnlessItEndsWithinTheHour) {
  game.Admin().SetLevel(2);
  Launch();
  for (const auto& [lifeLeft, signsIn] : {std::pair(61min, false), std::pair(59min, true)}) {
    const ServerSession session = GetSystem<GameServerService>().Session();
    game.Kill();
    while (!session.HasRefreshExpired(game.GetClock().Now() + lifeLeft)) game.GetClock().Advance(30s);
    game.Network().LoseNext(Loss::Request, 1, "account.authenticate");
    Launch();
    EXPECT_EQ(HasStarted(), !signsIn);
  }
}

TEST_F(StartupTest, OfflineTryAgainComesAsOftenAsNeeded) {
  game.Network().SetOff();
  Launch();
  for (size_t failures = 1; failures <= 3; ++failures) {
    game.Wait(1);
    EXPECT_THAT(Sight::Popups(), ElementsAre("ConnectionLostPopup"));
    EXPECT_THAT(game.Errors(), Contains(StartsWith("Failed to initialize systems")).Times(failures));
    if (failures == 3) game.Network().SetOn();
    game.Tap("Try Again");
  }
  EXPECT_TRUE(HasStarted());
  EXPECT_THAT(Journal("AppServices event login"), SizeIs(1));
}

TEST_F(StartupTest, ASaveThatCannotBeWrittenHoldsTheStartAndSaysWhere) {
  Launch();
  const std::string user = UserId();
  game.Quit();
  WriteProtection protection(SavePath());
  if (!protection.Holds()) GTEST_SKIP() << "This file system cannot protect the save.";

  Launch();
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
  EXPECT_THAT(game.Errors(), SizeIs(2));
}

TEST_F(StartupTest, AFileBesideTheSaveOrAFolderThatCannotBeWrittenHoldsTheStartToo) {
  Launch();
  game.Quit();
  const std::string folder = game.GetOptions().game.SaveFolder() + "/backend";
  for (const std::string& path : {SavePath() + "-wal", SavePath() + "-journal", folder}) {
    SCOPED_TRACE(path);
    const bool made = !std::filesystem::exists(path);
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

TEST_F(StartupTest, ASaveOnAFullDiskHoldsTheStartUntilItTakesWritesAgain) {
  Launch();
  const std::string user = UserId();
  game.Quit();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit full{0, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Launch();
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

TEST_F(StartupTest, ADamagedSaveIsToldOfOnceAndANewGameBegins) {
  Launch();
  const std::string user = UserId();
  game.Quit();
  std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << std::string(8192, '\0');

  // Told again after a start that ended before the player answered.
  for (int start = 1; start <= 2; ++start) {
    Launch();
    EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
    EXPECT_THAT(Texts(),
                AllOf(Contains("Saved Game Damaged"), Contains(HasSubstr(SavePath() + ".damaged."))));
    EXPECT_FALSE(HasStarted());
    if (start == 1) game.Kill();
  }
  game.Tap("Okay");
  EXPECT_TRUE(HasStarted());
  EXPECT_NE(UserId(), user);
  game.Quit();

  Launch();
  EXPECT_TRUE(HasStarted());
  EXPECT_THAT(Texts(), Not(Contains("Saved Game Damaged")));
  EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("The saved game is damaged")));
}

TEST_F(StartupTest, WithoutItsPopupTheRetryPausesBetweenAttempts) {
  game.Network().SetOff();
  game.Launch();
  game.GetEngine().Templates().Define("popups/ConnectionLostPopup", "<Node/>");
  game.Settle();
  game.Wait(7);
  EXPECT_THAT(game.Errors(), Contains(StartsWith("Error displaying connection lost popup")).Times(2));
  game.Network().SetOn();
  game.RunUntil([this] { return HasStarted(); }, "the start");
}

TEST_F(StartupTest, AFailedIdentityUpdateOrBuildCheckDoesNotStrandThePlayer) {
  game.Admin().SetLevel(2);
  game.Admin().SetFlag(Constants::MIN_BUILD_NUMBER, "999999");
  game.Network().LoseNext(Loss::Request, 1, "liveops.properties");
  game.Launch();
  game.RunUntil([] { return SystemsContainer::Current() && SystemsContainer::Current()->IsInitialized(); },
                "the services");
  game.Network().LoseNext(Loss::Request, 5, "liveops.flags");
  game.Settle();
  EXPECT_TRUE(HasStarted());
  EXPECT_THAT(game.Errors(), ElementsAre(StartsWith("Failed to update the identity properties"),
                                         StartsWith("Failed to get min build number")));
}

TEST_F(StartupTest, OnlyAMinimumAboveTheBuildAsksForAnUpdateAndNothingFollowsIt) {
  const int build = ConfigurationData::Parse(ResourceLoader::ReadText("data/ResourcesData.json")).BuildNumber;
  game.Admin().SetFlag(Constants::MIN_BUILD_NUMBER, std::to_string(build + 1));
  Launch();
  std::vector<std::string> opened;
  const auto listening =
      AppEnvironment::Current().OnOpenUrl.Subscribe([&](const std::string& url) { opened.push_back(url); });
  game.Tap("Update");
  game.Tap("Update");
  EXPECT_THAT(opened, ElementsAre(StartsWith("https://")));
  EXPECT_THAT(Texts(), Contains("Update Required"));
  EXPECT_EQ(Scene(), kSplashScene);
  EXPECT_THAT(HandedOver(""), IsEmpty());
  EXPECT_THAT(Journal("AppServices event ForceUpdatedPrompted"),
              ElementsAre(HasSubstr(std::to_string(build))));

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
  game.GetClock().Set(*ParseUtc("2027-01-05T01:59:00Z"));
  Launch();
  const auto week = UnorderedElementsAre(1000003, 1000004, 1000005, 1000006, 1000007, 1000008, 1000009);
  EXPECT_THAT(HandedOver("Marvello"), week);
  EXPECT_THAT(HandedOver("Marvello"), week);

  game.Away(120);
  const auto fromTomorrow = UnorderedElementsAre(1000004, 1000005, 1000006, 1000007, 1000008, 1000009);
  EXPECT_THAT(HandedOver("Marvello"), fromTomorrow);
  game.Quit();
  Launch();
  EXPECT_THAT(HandedOver("Marvello"), fromTomorrow);
}

TEST_F(StartupTest, TheLifeNoticesFollowTheLives) {
  game.Admin().SetLevel(2);
  Launch();
  EXPECT_THAT(HandedOver("Full Energy Alert!"), IsEmpty());
  for (int spent = 0; spent < 2; ++spent) {
    game.Await(GetSystem<EnergyService>().SpendEnergyAsync(Constants::ENERGY_LIVES, 1));
    EXPECT_THAT(HandedOver("One Life Refilled! \u2764"), SizeIs(1));
    EXPECT_THAT(HandedOver("Full Energy Alert! \u2764"), SizeIs(1));
  }
}

TEST_F(StartupTest, TheWindowIsNeverBlankOnTheWayToTheFirstLevel) {
  game.Launch();
  int blankFrames = 0;
  do {
    game.Step();
    blankFrames += game.GetEngine().Draw().LooksLike(DrawList());
  } while (Scene() != Constants::JELLY_SCENE_GAMEPLAY && GameTime() < 10);
  EXPECT_EQ(Scene(), Constants::JELLY_SCENE_GAMEPLAY);
  EXPECT_EQ(blankFrames, 0);
}

TEST_F(StartupTest, TheTitleCardFadesAwayInFrontOfTheHomeScreen) {
  for (const char* command : {"set level 12", "set tutorials done", "set events off", "start"})
    game.Run(command);
  game.RunUntil([] { return FindSystem<UISystem>() && GetSystem<UISystem>().ActiveScreen(); },
                "the first screen");
  game.Wait(0.1f);
  const auto* card = FindOnStage<FirstScreenBackdrop>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->GetNode().GetSorting()->layer, SortingLayer::Overlay);
  EXPECT_GT(card->GetNode().Alpha(), 0);
  EXPECT_LT(card->GetNode().Alpha(), 1);

  game.Wait(0.2f);
  EXPECT_FALSE(FindOnStage<FirstScreenBackdrop>());
}

TEST(Saves, AreForTheUsersEyesOnlyWhateverTheUmask) {
  namespace fs = std::filesystem;
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    const Ostrel::TempDir folder;
    Playtest::Options options;
    options.game.dataDir = folder.Path() + "/saves";
    std::vector<std::pair<std::string, fs::perms>> seen;
    const auto look = [&] {
      for (const auto& entry : fs::recursive_directory_iterator(options.game.dataDir))
        seen.emplace_back(entry.path().filename(), entry.status().permissions());
    };
    const mode_t umaskBefore = umask(mask);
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
      const bool isFolder = name == "backend";
      EXPECT_EQ(permissions, isFolder ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
          << name;
    }
    EXPECT_EQ(fs::status(options.game.dataDir).permissions(), fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace Tamsel
