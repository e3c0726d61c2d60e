// The whole game at its home screen, with forty levels and a stand-in for the live events' widgets.
#pragma once

#include <gmock/gmock.h>

#include "home/screen/JellyHomeScreen.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Json.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "play/catalogue/LevelCatalogue.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "support/TestLevel.h"

namespace Tamsel {

// Writes down the calls in their order and returns the tasks a test has put in it. EnterScreen and
// LeaveScreen leave no entry in the list.
struct FakeEventsUi : Component, IHomeEventsUi {
  void Initialize() override {}
  Task<> OnShown(std::optional<EventProgressions> progressed) override {
    calls.push_back(progressed ? "progress" : "no progress");
    return shown;
  }
  Task<> AttemptShowEventPopups() override {
    calls.push_back("popups");
    return popups;
  }
  void OnHidden() override { calls.push_back("hidden"); }
  Task<> EnterScreen(bool) override { return {}; }
  Task<> LeaveScreen(bool) override { return {}; }

  std::vector<std::string> calls;
  // Returned as they stand at the moment of the call, so a test that wants to control when a step
  // ends must set them beforehand.
  Task<> shown, popups;
};

struct HomeFixture : testing::Test {
  static constexpr int kLevelCount = 40;

  HomeFixture() {
    Run({"set tutorials done", "set events off", "set coins 1000"});
    PublishLevels(kLevelCount);
  }

  /// Every seventh level is hard, and every tenth super hard.
  void PublishLevels(int count) {
    const LevelSet shipped = LevelSet::ReadShipped();
    Json chunk;
    for (int number = 1; number <= count; ++number) {
      // Ten is tested before seven, so level 70, a multiple of both, is SuperHard; 7 is Hard and 8
      // Normal.
      const char* difficulty = number % 10 == 0 ? "SuperHard" : number % 7 == 0 ? "Hard" : "Normal";
      chunk[std::to_string(number)] = TestLevel{.number = number, .difficulty = difficulty}.Text();
    }
    // Each call raises the version by one more: with 5 shipped, the first set is 6 and the next 7.
    // A test can so publish again and still have a newer set.
    const Json set{{"Version", shipped.Version + ++publishedSets}, {"Chunks", Json::array({"Levels"})}};
    // The chunk is stored before the version that names it, so a new version never points to
    // levels that aren't there yet.
    game.Admin().SetFlag("Levels", chunk.dump());
    game.Admin().SetFlag(LevelCatalogue::kLevelsVersionKey, set.dump());
  }

  void Run(std::initializer_list<const char*> lines) {
    for (const char* line : lines) game.Run(line);
  }

  void LaunchAt(int level) {
    game.Admin().SetLevel(level);
    game.Launch();
    auto& templates = game.GetEngine().Templates();
    templates.Components().Add<FakeEventsUi>("FakeEventsUi");
    templates.Define("home/EventsArea", "<FakeEventsUi/>");
    game.Settle();
  }

  /// Shows the screen anew, as the return from a level does. It does not settle.
  void Return(std::optional<JellyHomeScreenViewData> result = {}) {
    Home().Hide().Detach();
    // Cleared between Hide and Show, so entries made by then, such as hidden, don't mix with those
    // of the new showing.
    Events().calls.clear();
    Home().Show(result ? MakeViewData(*result) : nullptr).Detach();
  }
  static JellyHomeScreenViewData Win(int coins) {
    JellyHomeScreenViewData result;
    result.HasWon = true;
    result.CoinsEarned = coins;
    return result;
  }

  template <class Service>
  void Refresh() {
    game.Await(GetSystem<Service>().RefreshAsync());
  }

  // The lookups dereference what they find, so they may be used only while the home screen is on
  // the stage.
  static JellyHomeScreen& Home() { return *FindOnStage<JellyHomeScreen>(); }
  static FakeEventsUi& Events() { return *FindOnStage<FakeEventsUi>(); }
  static Node& At(std::string_view path) { return Home().GetNode().At(path); }
  static std::string TextAt(std::string_view path) { return At(path).Get<Label>().VisibleText(); }
  static bool Shows(const Node& node, std::string_view sprite) {
    return node.Get<Image>().GetSprite()->name == sprite;
  }
  bool CanTap(std::string_view label) const {
    return Sight::FindButton(game.GetEngine().GetStage(), label).has_value();
  }

  Playtest game;
  int publishedSets = 0;
};

}  // namespace Tamsel
