/*
 * Loads and unloads scenes built from small templates and checks the order of callbacks, the music
 * and the fate of running tasks. Loading and unloading finish over later frames, so each step is
 * followed by a short run of game time before anything is checked.
 */
#include <gmock/gmock.h>

#include "core/Constants.h"
#include "core/feedback/FeedbackSystem.h"
#include "core/scenes/CustomSceneSystem.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "support/TestEngine.h"

namespace Tamsel {
namespace {

using namespace testing;

TEST(SceneSystemTest, TheCallerHearsFirstAndOnlySomeScenesChangeTheMusic) {
  TestEngine test;
  FeedbackSystem feedback;
  feedback.Setup(test.log, FeedbackDataSO::Load());
  test.Await(feedback.InitializeAsync());
  CustomSceneSystem scenes(feedback);
  // The callbacks, the audio and the event all append to this one text, so comparing it also
  // checks their order.
  std::string steps;
  const auto loaded = scenes.OnSceneLoaded.Subscribe([&](const std::string& name) { steps += name; });
  const auto played =
      AudioPlayback::Current().OnPlayed.Subscribe([&](const auto& voice) { steps += voice.clip + " "; });
  const auto load = [&](const std::string& scene) {
    steps.clear();
    scenes.LoadScene(scene,
                     {.OnStarted = [&] { steps += "start "; }, .OnCompleted = [&] { steps += "done "; }});
    test.RunFor(0.1f);
    return steps;
  };
  for (const std::string scene :
       {Constants::SCENE_MAIN, Constants::JELLY_SCENE_GAMEPLAY, Constants::SCENE_GAMEPLAY}) {
    // Empty nodes are enough to load. "Nowhere" is left undefined on purpose, so its load starts,
    // never completes and logs an error.
    test.engine.Templates().Define("scenes/" + scene, "<Node/>");
  }
  EXPECT_EQ(load(Constants::SCENE_MAIN), "start done sounds/HomepageMusic.ogg MainMenuScene");
  // No sound is played for this scene, unlike the ones before and after it.
  EXPECT_EQ(load(Constants::JELLY_SCENE_GAMEPLAY), "start done JellyGameplayScene");
  EXPECT_EQ(load(Constants::SCENE_GAMEPLAY), "start done sounds/GameplayMusic.ogg GameplayScene");
  EXPECT_EQ(load("Nowhere"), "start ");
  EXPECT_THAT(test.log.errors, ElementsAre(HasSubstr("Nowhere")));
}

TEST(SceneSystemTest, AnAdditiveSceneComesAndGoesWithItsTasksAndLeavesTheOtherAlone) {
  struct Sleeper : Component {
    // Sleeps far longer than the test runs, so its task can finish early just by being ended with
    // its node.
    Task<> Sleep() { co_await Delay(100); }
  };
  TestEngine test;
  test.engine.Templates().Define("scenes/Base", R"(<Node name="Base"/>)");
  test.engine.Templates().Define("scenes/Extra", R"(<Node name="Extra"/>)");
  SceneSystem scenes;
  scenes.LoadScene("Base", {});
  // Additive keeps "Base" on the stage beside the new scene.
  scenes.LoadScene("Extra", {}, LoadSceneMode::Additive);
  test.RunFor(0.1f);
  Node& scene = Stage::Current().Scene();
  // The handles are kept so that the state of both tasks can be asked after the unload.
  const Task<> staying = scene.At("Base").Add<Sleeper>().Sleep();
  const Task<> going = scene.At("Extra").Add<Sleeper>().Sleep();

  int unloads = 0;
  // Both calls come before any frame is run. One completes; the other logs that the scene is not
  // loaded and never calls back, hence a count of 1.
  for (int i = 0; i < 2; ++i) scenes.UnloadScene("Extra", {.OnCompleted = [&] { ++unloads; }});
  test.RunFor(0.1f);
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(scene.Find("Extra"), nullptr);
  EXPECT_TRUE(going.IsDone());
  EXPECT_FALSE(staying.IsDone());
  EXPECT_THAT(test.log.errors, ElementsAre(HasSubstr("Extra is not loaded")));
}

}  // namespace
}  // namespace Tamsel
