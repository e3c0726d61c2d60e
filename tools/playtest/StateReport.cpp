// The answer to "state": what is showing, and what the backend holds.
#include "platform/backend/BackendAdmin.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/tween/TweenState.h"
#include "playtest/ClassicLevel.h"
#include "playtest/Command.h"
#include "playtest/JellyLevel.h"
#include "playtest/Sight.h"
#include "playtest/TutorialGuide.h"

namespace Tamsel {

namespace {
// Overwrites the defaults that ReportState has laid down. A screen or tutorial with an empty name
// is left at its null, so a reader tests for null and not for "".
void ReportStage(const Engine& engine, Json& state) {
  const Stage& stage = engine.GetStage();
  state["scene"] = engine.Scenes().ActiveName();
  if (const auto screen = Sight::Screen(); !screen.empty()) state["screen"] = screen;
  state["popups"] = Sight::Popups();
  if (const auto tutorial = TutorialGuide::Current(); !tutorial.empty()) state["tutorial"] = tutorial;
  state["tutorialsLeft"] = TutorialGuide::Unfinished();
  state["texts"] = Sight::Texts(stage);
  // Appends to the empty array from the defaults, in the back-to-front order of the buttons;
  // buttons of the same name each get an entry.
  for (const auto& button : Sight::Buttons(stage)) state["buttons"].push_back(button.name);
  state["level"] = JellyLevel::Report();
  // The classic level is asked only when no jelly level reports itself. With neither, "level"
  // stays null, which InPlay reads as not in play.
  if (state["level"].is_null()) state["level"] = ClassicLevel::Report();
  state["nodes"] = stage.NodeCount();
  state["tweens"] = engine.Animations().Count();
  state["tasks"] = Runtime::Current().Tasks().TaskCount();
}

void ReportPlayer(const PlayerSummary& player, Json& state) {
  state["player"] = {
      {"level", player.level}, {"coins", player.coins}, {"lives", player.lives}, {"items", player.items}};
}
}  // namespace

// Starts with a default for the keys that readers index directly, so that "level" and "popups"
// exist even when no game runs. The keys "tutorialsLeft", "tweens" and "tasks" have no default and
// appear only with a running game.
Json ReportState(Playtest& playtest) {
  Json state = {{"scene", nullptr},    {"screen", nullptr},      {"popups", Json::array()},
                {"tutorial", nullptr}, {"texts", Json::array()}, {"buttons", Json::array()},
                {"level", nullptr},    {"player", nullptr},      {"nodes", 0}};
  // The engine is asked for only while the game runs; the player and the errors are reported
  // either way.
  if (playtest.IsRunning()) ReportStage(playtest.GetEngine(), state);
  ReportPlayer(playtest.Admin().Player(), state);
  state["errors"] = playtest.Errors();
  return state;
}

}  // namespace Tamsel
