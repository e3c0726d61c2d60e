/*
 * Plays the way from the intro over the splash screen to the main menu, on a test engine whose
 * time moves only when told to. The intro tests watch the name of the active scene, and the splash
 * test watches a progress bar while the services start. The main menu tests build a UISystem
 * around real page and bar templates, then change tabs or move the bar faster than the animations
 * finish and check where things come to rest.
 */
#include <gmock/gmock.h>

#include "core/config/ResourcesSystem.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "platform/engine/widgets/Image.h"
#include "playtest/Sight.h"
#include "support/TestEngine.h"
#include "ui/UISystem.h"
#include "ui/shell/MainMenuScreen.h"
#include "ui/shell/TabScreen.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;

struct IntroTest : testing::Test, TestEngine {
  // An empty node is enough for the splash scene, as these tests look only at its name.
  IntroTest() { engine.Templates().Define("scenes/SplashScene", "<Node/>"); }
  const std::string& SceneAfter(float seconds) {
    RunFor(seconds);
    return engine.Scenes().ActiveName();
  }
};

TEST_F(IntroTest, WaitsWhileTheGameHasNoFocusAndThenLeadsOn) {
  // Detached because nothing awaits the load; progress is read from the active scene's name.
  engine.Scenes().Load(0).Detach();
  RunFor(0.7f);
  // Focus goes at 0.7 s. Three seconds without it must not count, and 0.6 s after its return the
  // intro is over.
  stage.NotifyFocus(false);
  EXPECT_EQ(SceneAfter(3), "IntroScene");
  stage.NotifyFocus(true);
  EXPECT_EQ(SceneAfter(0.6f), "SplashScene");
}

TEST_F(IntroTest, LeadsOnAlsoWhenItCannotPlay) {
  // Built bare, the controller has nothing to play: it logs one error and still leads on.
  Build("<CompanySplashSceneController/>");
  EXPECT_EQ(SceneAfter(0.1f), "SplashScene");
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(SplashScreenTest, ShowsTheVersionAndFollowsTheServices) {
  TestEngine test;
  SystemsContainer systems("Test", test.log);
  const auto& resources = systems.Emplace<ResourcesSystem>(test.log);
  // The bar is empty before the services are initialised and full afterwards.
  const auto& bar = test.stage.Scene().Instantiate("screens/SplashScreen").At("Fill").Get<Image>();
  test.RunFor(0.2f);
  EXPECT_EQ(bar.Fill(), 0);

  test.Await(systems.InitializeAsync());
  test.RunFor(0.2f);
  EXPECT_EQ(bar.Fill(), 1);
  const auto& build = resources.ConfigurationData();
  EXPECT_THAT(Sight::Texts(test.stage),
              ElementsAre(fmt::format("V.{} - {}", build.ClientVersion, build.BuildNumber)));
}

/// The real shell around two empty pages.
struct MainMenuTest : testing::Test, TestEngine {
  MainMenuTest() {
    engine.Templates().Define("Menu", R"(<MainMenuScreen anchor="fill">
        <SwitchNavigator><screen template="screens/ChallengesScreen"/><screen template="screens/TeamsScreen"/></SwitchNavigator>
        <Use template="screens/BottomBar">
          <Use template="screens/BottomBarButton" name="A" screen="ChallengesScreen" caption="Challenges"/>
          <Use template="screens/BottomBarButton" name="B" screen="TeamsScreen" caption="Teams"/>
        </Use></MainMenuScreen>)");
    ui =
        Build(
            R"(<UISystem anchor="fill"><SwitchNavigator anchor="fill"><screen template="Menu"/></SwitchNavigator>
        <Node name="Popups"/></UISystem>)")
            .Get<UISystem>();
    // The UI must be in the container before InitializeAsync, and the first screen is shown only
    // after that.
    systems.Add(*ui);
    Await(systems.InitializeAsync());
    Await(ui->ShowScreen<TeamsScreen>());
    RunFor(0.5f);
  }
  Node& At(std::string_view name) const { return ui->GetNode().At(name); }
  void ExpectHighlightOn(std::string_view tab, const std::string& caption) {
    // Half a second lets the slide end. Both edges are compared, so the highlight must match the
    // tab's width too, and the one text proves that the other tab hides its caption.
    RunFor(0.5f);
    EXPECT_NEAR(At("Highlight").WorldRect().min.x, At(tab).WorldRect().min.x, 0.1);
    EXPECT_NEAR(At("Highlight").WorldRect().max.x, At(tab).WorldRect().max.x, 0.1);
    EXPECT_THAT(Sight::Texts(stage), ElementsAre(caption));
  }

  SystemsContainer systems{"Test", log};
  Handle<UISystem> ui;
};

TEST_F(MainMenuTest, ATabShowsItsScreenOnceAndTheHighlightFollowsHoweverFastTheyChange) {
  ExpectHighlightOn("B", "Teams");
  int shown = 0;
  const auto counting = ui->OnScreenShown.Subscribe([&](IScreen&) { ++shown; });
  Tap(At("A"));
  // The tab is already active, so this tap must not raise OnScreenShown again.
  Tap(At("A"));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ui->IsScreenActive<ChallengesScreen>());
  ExpectHighlightOn("A", "Challenges");

  // The second showing shakes the highlight in the middle of its slide.
  for (const char* name : {"TeamsScreen", "TeamsScreen", "ChallengesScreen", "TeamsScreen"}) {
    Await(ui->ShowScreen(ui->GetScreen(name)));
    // Much shorter than the slide, so each change catches the highlight still moving.
    RunFor(0.05f);
  }
  ExpectHighlightOn("B", "Teams");
}

TEST_F(MainMenuTest, TheBarEndsWhereItWasSentLast) {
  auto& bar = *FindOnStage<MainMenuButtomBar>();
  // Taken before any movement, so that both ends are measured from it.
  const Vec2 rest = bar.GetNode().Position();
  const auto entering = bar.EnterScreen(true);
  RunFor(0.2f);
  // Interrupts the entrance after 0.2 s; the task of that entrance must then end as well, or its
  // awaiter would hang.
  Await(bar.LeaveScreen(false));
  EXPECT_TRUE(entering.IsDone());
  // Gives an entrance that was not really stopped the time to pull the bar back up.
  RunFor(0.5f);
  EXPECT_EQ(bar.GetNode().Position(), rest - Vec2(0, 400));
  Await(bar.EnterScreen(true));
  EXPECT_EQ(bar.GetNode().Position(), rest);
}

}  // namespace
}  // namespace Tamsel
