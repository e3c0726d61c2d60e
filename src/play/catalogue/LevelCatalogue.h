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

/// A file of the game's own levels that could not be read whole.
struct DamagedLevelFile {
  /// Where it lies on the disk.
  std::string Path;
  std::string Fault;
  /// The levels that it should hold and did not give. None for the index, which tells how many levels there
  /// are.
  int FirstLevel = 0;
  int LastLevel = 0;
};

struct LevelSet {
  /// The folder of the game's assets that holds the levels that the build packed into chunks.
  static constexpr char kShippedFolder[] = "JellyLevels";

  static LevelSet ReadShipped() { return ReadShippedFrom(kShippedFolder); }
  /// As far as the files can be read: a chunk gives its levels up to the first fault in it, and a level that
  /// it cannot give keeps its place, with an empty text, so that the levels after it keep their numbers.
  static LevelSet ReadShippedFrom(const std::string& folder);

  int Version = 0;
  /// Level n is entry n - 1.
  std::vector<std::string> LevelList;
  /// The level numbers that the rounds after the last level replay, until live operations give others. None
  /// stands for every level in turn.
  std::vector<int> ReplayOrder;
  std::vector<DamagedLevelFile> Damaged;
};

/// A set is adopted and cached only whole, since a missing chunk would renumber the levels after it. So is a
/// replay order: one that names a level the list lacks was written for another list.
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

  /// Its replay order always names levels of its list that have a text, and is empty only when none has.
  const LevelSet& Levels() const { return _levels; }
  /// The replay order, named after the live-operations flag "ShuffledLevels" that shuffles it.
  const std::vector<int>& ShuffledLevelsOrder() const { return _levels.ReplayOrder; }
  /// The text of level `level` as the game shipped it, while the list in use is another; else none.
  const std::string* ShippedCopyOf(int level) const;
  /// The set last announced needs a newer build.
  bool IsUpdateNeeded() const { return _buildNumber < _minimumBuildNumber; }

 private:
  Task<> ReadFlags();
  /// In the list, and not lost to a damaged file.
  bool Holds(int level) const;
  /// Whether the list holds every level of `order`, which names one at least.
  bool CanReplay(const std::vector<int>& order) const;
  /// Keeps the order in use when the list cannot replay `order`.
  void AdoptReplayOrder(std::vector<int> order);
  /// Replays every level in turn when the list cannot replay the order in use.
  void KeepReplayable();
  /// Puts a set from live operations in place of the list, and keeps the game's own.
  void AdoptFetchedList(int version, std::vector<std::string> levels);
  Task<> LoadLevelsFromLiveOps(std::string record);
  Task<> Fetch(int version, std::vector<std::string> chunkNames);
  std::optional<LevelSet> ReadCache() const;

  IAppLogger& _logger;
  LiveOpsService& _liveOps;
  int _buildNumber;
  int _minimumBuildNumber = 0;
  /// The list in use is the cached or fetched one, and `_shippedLevels` holds the game's own.
  bool _isCached = false;
  LevelSet _levels;
  std::vector<std::string> _shippedLevels;
};

}  // namespace Tamsel
