// Replaces the loaded scene with another from assets/templates/scenes.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {

class SceneLoader {
 public:
  static SceneLoader& Current();

  /// Loads at the start of the next frame, one scene a frame, also when it is the scene that is showing.
  /// The task fails when there is no such scene; the old one then stays.
  Task<> Load(std::string name);
  /// By its line in assets/data/scenes.txt, from 0.
  Task<> Load(int index);

  const std::string& ActiveName() const { return _activeName; }
  /// -1 for a scene that is not listed.
  int ActiveIndex() const;
  bool IsLoading() const { return !_requests.empty(); }

  /// Raised with the scene's name after its components were created, and before the load's task ends.
  Event<const std::string&> OnSceneLoaded;

  void Update();

 private:
  struct Request {
    std::string name;
    Signal<> done;
  };

  void Replace(const std::string& name);

  std::deque<Request> _requests;
  std::string _activeName;
};

}  // namespace Ostrel
