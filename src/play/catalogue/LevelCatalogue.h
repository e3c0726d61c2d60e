// The ordered list of level texts: the one that comes with the game, or a newer one from live operations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Namespaces.h"
#include "platform/base/Task.h"

namespace Ostrel {
class LiveOpsService;
}  // namespace Ostrel

namespace Tamsel {

struct LevelSet {
  /// The levels that the build packed into chunks.
  static LevelSet ReadShipped();

  int Version = 0;
  /// Level n is entry n - 1.
  std::vector<std::string> LevelList;
  /// The level numbers that the rounds after the last level replay, until live operations give others. None
  /// stands for every level in turn.
  std::vector<int> ReplayOrder;
};

/// A set is adopted and cached only whole, since a missing chunk would renumber the levels after it.
class LevelCatalogue {
 public:
  /// The name of both the flag that announces a set and the preference that holds the cached set's version.
  static constexpr char kLevelsVersionKey[] = "LevelsVersion";

  LevelCatalogue(IAppLogger& logger, LiveOpsService& liveOps, int buildNumber)
      : _logger(logger), _liveOps(liveOps), _buildNumber(buildNumber) {}

  /// Takes `shipped`, or the cached set unless that is older, and the replay order of `shipped`.
  void LoadLocalLevelsData(LevelSet shipped);
  /// Reads the replay order, and fetches a newer set. A failure is logged and leaves both as they were.
  Task<> GetLevelsLiveOpsData();

  const LevelSet& Levels() const { return _levels; }
  /// Level numbers: the flag's, once it has held a usable order, or else the shipped one as far as it fits.
  const std::vector<int>& ShuffledLevelsOrder() const { return _shuffledLevelsOrder; }
  /// The set last announced needs a newer build.
  bool IsUpdateNeeded() const { return _buildNumber < _minimumBuildNumber; }

 private:
  Task<> ReadFlags();
  /// Keeps the order in use when `order` is empty or names a level that the list lacks.
  void AdoptReplayOrder(std::vector<int> order);
  /// Leaves out of the order in use the levels that the list lacks, and takes every level in turn when that
  /// leaves none.
  void FitReplayOrder();
  Task<> LoadLevelsFromLiveOps(std::string record);
  Task<> Fetch(int version, std::vector<std::string> chunkNames);
  std::optional<LevelSet> ReadCache() const;

  IAppLogger& _logger;
  LiveOpsService& _liveOps;
  int _buildNumber;
  int _minimumBuildNumber = 0;
  bool _isCached = false;
  LevelSet _levels;
  std::vector<int> _shuffledLevelsOrder;
};

}  // namespace Tamsel
