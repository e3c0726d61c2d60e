#include "platform/engine/scene/SceneLoader.h"

#include <algorithm>

#include "platform/base/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/TemplateLibrary.h"

namespace Ostrel {

namespace {
std::vector<std::string> ListedScenes() { return Words(ResourceLoader::ReadText("data/scenes.txt")); }
}  // namespace

SceneLoader& SceneLoader::Current() { return Engine::Current().Scenes(); }

Task<> SceneLoader::Load(std::string name) {
  _requests.push_back({std::move(name), {}});
  return _requests.back().done.Wait();
}

Task<> SceneLoader::Load(int index) {
  const auto scenes = ListedScenes();
  if (index < 0 || index >= std::ssize(scenes))
    throw ArgumentError("There is no scene " + std::to_string(index));
  co_await Load(scenes[index]);
}

int SceneLoader::ActiveIndex() const {
  const auto scenes = ListedScenes();
  const auto found = std::ranges::find(scenes, _activeName);
  return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

void SceneLoader::Update() {
  if (_requests.empty()) return;
  const Request request = std::move(_requests.front());
  _requests.pop_front();
  try {
    Replace(request.name);
  } catch (const std::exception&) {
    return request.done.Fail(std::current_exception());
  }
  request.done.Set();
}

void SceneLoader::Replace(const std::string& name) {
  const std::string path = "scenes/" + name;
  Engine::Current().Templates().Load(path);
  Stage& stage = Stage::Current();
  stage.UnloadScene();
  _activeName = name;
  stage.Scene().Instantiate(path);
  OnSceneLoaded(name);
}

}  // namespace Ostrel
