// Replaces the loaded scene with another from assets/templates/scenes.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {

class Node;

/// An additive scene joins those that are loaded, in front of them.
enum class LoadSceneMode { Single, Additive };

class SceneLoader {
 public:
  static SceneLoader& Current();

  /// Loads at the start of the next frame, one scene a frame, also when it is the scene that is showing.
  /// The task fails when there is no such scene; the old one then stays.
  Task<> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  /// By its line in assets/data/scenes.txt, from 0.
  Task<> Load(int index);
  /// Takes its turn among the loads. The task fails when no such scene is loaded.
  Task<> Unload(std::string name);

  /// The scene last loaded in single mode.
  const std::string& ActiveName() const { return _activeName; }
  bool IsLoading() const { return !_requests.empty(); }
  /// How many scenes were loaded in single mode.
  uint64_t SingleLoads() const { return _singleLoads; }

  /// Raised with the scene's name after its components were created, and before the load's task ends.
  Event<const std::string&> OnSceneLoaded;

  void Update();

 private:
  struct Request {
    std::function<void()> work;
    Signal<> done;
  };

  Task<> Enqueue(std::function<void()> work);
  void LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(const std::string& name);

  std::deque<Request> _requests;
  std::string _activeName;
  uint64_t _singleLoads = 0;
  std::multimap<std::string, Handle<Node>> _roots;
};

}  // namespace Ostrel
