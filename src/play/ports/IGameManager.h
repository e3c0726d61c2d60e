// What the gameplay services need from the controller of a level's scene.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "board/rules/state/Booster.h"
#include "platform/base/Namespaces.h"
#include "platform/base/Task.h"

namespace Tamsel {

struct LevelData;

/// By the name of the item's kind, as in "Jelly".
using CollectedItems = std::map<std::string, int64_t>;
/// For each of the three pre-level boosters, whether the player switched it on.
using PreLevelSelection = std::map<Booster, bool>;

/// Implemented by a component of the level's scene, where the service finds it after the load.
class IGameManager {
 public:
  virtual ~IGameManager() = default;

  virtual const CollectedItems& CollectedBoardItems() const = 0;
  /// The level is over, perhaps in the middle of a move: take no more input and count nothing more.
  virtual void OnLevelEnd() = 0;
};

class IJellyGameManager : public IGameManager {
 public:
  virtual void SetSelectedPreLevelBoosters(PreLevelSelection selection) = 0;
  /// Sets the level up, and ends when it takes input. The manager counts the record's moves and goals down in
  /// place, and the service reads them there. On a failure it closes its own overlay; the service leads home.
  virtual Task<> Initialize(std::shared_ptr<LevelData> level) = 0;
};

}  // namespace Tamsel
