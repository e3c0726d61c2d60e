/*
 * Runs scene loads and unloads one at a time from a queue. Load and Unload only add a request and
 * return a task. Each Update takes the oldest request, runs it and completes its task, or fails
 * the task with the exception that was thrown. Two requests made in one frame therefore finish in
 * order, on separate updates.
 */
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

Task<> SceneLoader::Load(std::string name, LoadSceneMode mode) {
  return Enqueue([this, name = std::move(name), mode] { LoadNow(name, mode); });
}

Task<> SceneLoader::Unload(std::string name) {
  return Enqueue([this, name = std::move(name)] { UnloadNow(name); });
}

Task<> SceneLoader::Enqueue(std::function<void()> work) {
  _requests.push_back({std::move(work), {}});
  return _requests.back().done.Wait();
}

Task<> SceneLoader::Load(int index) {
  const auto scenes = ListedScenes();
  if (index < 0 || index >= std::ssize(scenes))
    throw ArgumentError("There is no scene " + std::to_string(index));
  co_await Load(scenes[index]);
}

void SceneLoader::Update() {
  if (_requests.empty()) return;
  const Request request = std::move(_requests.front());
  // Removed before it runs, so a request that fails is not tried again.
  _requests.pop_front();
  try {
    request.work();
  } catch (const std::exception&) {
    return request.done.Fail(std::current_exception());
  }
  request.done.Set();
}

void SceneLoader::LoadNow(const std::string& name, LoadSceneMode mode) {
  const std::string path = "scenes/" + name;
  // Loaded before the old scene is taken down, so an error here leaves that scene in place.
  Engine::Current().Templates().Load(path);
  Stage& stage = Stage::Current();
  if (mode == LoadSceneMode::Single) {
    stage.UnloadScene();
    _roots.clear();
    _activeName = name;
    ++_singleLoads;
  }
  _roots.emplace(name, stage.Scene().Instantiate(path));
  OnSceneLoaded(name);
}

void SceneLoader::UnloadNow(const std::string& name) {
  const auto loaded = _roots.extract(name);
  if (!loaded) throw ArgumentError("The scene " + name + " is not loaded.");
  Stage& stage = Stage::Current();
  // A root that is gone or was moved out of the scene, as by KeepAcrossScenes, is only forgotten
  // here and not unloaded.
  if (const auto& root = loaded.mapped(); root && root->IsWithin(stage.Scene())) stage.UnloadScene(*root);
}

}  // namespace Ostrel
