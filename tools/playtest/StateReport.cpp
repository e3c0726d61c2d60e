// The answer to "state": what is showing, and what the backend holds.
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/tween/TweenState.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace Tamsel {

namespace {
void ReportStage(const Engine& engine, Json& state) {
  const Stage& stage = engine.GetStage();
  state["scene"] = engine.Scenes().ActiveName();
  state["texts"] = Sight::Texts(stage);
  for (const auto& button : Sight::Buttons(stage)) state["buttons"].push_back(button.name);
  state["nodes"] = stage.NodeCount();
  state["tweens"] = engine.Animations().Count();
  state["tasks"] = Runtime::Current().Tasks().TaskCount();
}
}  // namespace

Json ReportState(Playtest& playtest) {
  Json state = {{"scene", nullptr},    {"screen", nullptr},      {"popups", Json::array()},
                {"tutorial", nullptr}, {"texts", Json::array()}, {"buttons", Json::array()},
                {"level", nullptr},    {"player", nullptr},      {"nodes", 0}};
  if (playtest.IsRunning()) ReportStage(playtest.GetEngine(), state);
  state["errors"] = playtest.Errors();
  return state;
}

}  // namespace Tamsel
