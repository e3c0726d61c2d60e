// The level's reserved file on the device: the attempt whose life is at stake, the results of won levels that
// are still to be sent, and the uses of boosters that the backend has yet to hear of.
//
// It is a reserved file of fixed size beside the preferences, overwritten in place, so that a disk that
// filled up during the level still takes the win, or the use of a booster, when the preferences' journal
// cannot. Its room is taken when the first level starts, and kept from then on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "play/service/BaseGameplaySystem.h"

namespace Tamsel {

/// Boosters used in a level that are still to be taken from the inventory.
struct KeptBoosterUses {
  /// The write's ids are made from it, the same in every launch that sends it.
  std::string RequestId;
  BoosterCounts Uses;

  bool operator==(const KeptBoosterUses&) const = default;
};

struct LevelReservedFileContents {
  /// The attempt whose life is at stake: the app ended in the middle of it unless it was won or lost.
  std::string Stake;
  /// The last attempts whose life was taken off the stake, the newest last: the preferences may still have
  /// one marked, where the disk refused to clear it.
  std::vector<std::string> Ended;
  /// The list's text, as the preferences keep it (`PendingResults`).
  std::string Results;
  std::vector<KeptBoosterUses> Boosters;

  /// No life is at stake any longer in `session`: it was won, lost, or could not be set up.
  void EndStake(const std::string& session);

  bool operator==(const LevelReservedFileContents&) const = default;
};

class LevelReservedFile {
 public:
  /// Room for some twenty results of levels won offline.
  static constexpr size_t kCapacity = size_t{64} * 1024;
  /// As many attempts as may have been started on a disk that refused every change.
  static constexpr size_t kEndedKept = 8;

  explicit LevelReservedFile(IAppLogger& logger) : _logger(logger) {}

  /// None when the file holds nothing that reads: nothing was written yet, or the disk refused the last
  /// change.
  std::optional<LevelReservedFileContents> Read() const;
  /// Applies `change` to what the file holds, or to empty contents, and writes it unless it changed nothing.
  /// When the disk refuses, that is logged, and the file reads as holding none from then on, so that it never
  /// tells of an older state.
  void Change(const std::function<void(LevelReservedFileContents&)>& change) const;

  /// The attempt `session` has begun, and costs a life if the app ends in it.
  void StakeLife(const std::string& session) const;
  /// No life is at stake any longer: `session` was won, lost, or could not be set up.
  void EndStake(const std::string& session) const;

 private:
  IAppLogger& _logger;
};

/// The attempt whose life is at stake from the last run, if any: the one that the file or the preferences
/// mark, unless the file knows that its stake was taken off. A won attempt whose result is kept does not
/// count: see `PendingResults`.
std::optional<std::string> AbandonedAttempt(IAppLogger& logger);

}  // namespace Tamsel
