// The level's reserved file on the device, and what it keeps: the attempt whose life is at stake, the results
// of won levels that are still to be sent, and the uses of boosters that the backend has yet to hear of.
//
// It is a reserved file of fixed size beside the preferences, overwritten in place, so that a disk that
// filled up during the level still takes the win, or the use of a booster, when the preferences' journal
// cannot. Its room is taken when the first level starts, and kept from then on.
//
// It holds nothing in memory, so that the wipe of a new account's preferences, which removes the file too,
// takes the results with it. The results have a second copy in the preferences, which a disk that refused
// the file still keeps; the two are read together.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "play/service/BaseGameplaySystem.h"
#include "play/service/PendingLevelResult.h"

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
  /// The list of results' text, as the preferences keep it.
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

  /// The kept results, the oldest first, of the file and the preferences together. A result that cannot be
  /// read is logged with its text and forgotten, and the others stay.
  std::vector<PendingLevelResult> Results() const;
  std::optional<PendingLevelResult> FindResult(const std::string& sessionId) const;
  /// The result's win, which tells the backend whether a win of an earlier place is kept here still unbooked.
  LevelWin WinOf(const PendingLevelResult& result) const;

  // Each change of the results goes to the device's storage before it returns, and reaches the disk in the
  // order made, ahead of anything sent after it. The file's write of it also takes the life of the result's
  // attempt off the stake, so that no end of the game finds the one without the other.
  /// Adds the result, or replaces that of the same attempt.
  void KeepResult(PendingLevelResult result) const;
  /// Forgets the result once all of its writes are done.
  void ConfirmResult(const std::string& sessionId, const std::string& write) const {
    ConfirmResult(sessionId, std::vector{write});
  }
  /// All of them in one change, so that no end of the game finds one confirmed without the others.
  void ConfirmResult(const std::string& sessionId, const std::vector<std::string>& writes) const;
  void ForgetResult(const std::string& sessionId) const;

 private:
  /// The results of the file and the preferences together; sets `damaged`, and logs, when any does not read.
  std::vector<PendingLevelResult> ReadResults(bool& damaged) const;
  /// Those of a stored list that read; sets `damaged`, and logs, when any does not.
  std::vector<PendingLevelResult> ReadStored(const std::string& stored, bool& damaged) const;
  /// Adds the results that the file holds to those of the journal.
  static void Merge(std::vector<PendingLevelResult>& results, std::vector<PendingLevelResult> inTheFile);
  /// `ended`: the attempt whose life is at stake no longer, or none.
  void StoreResults(const std::vector<PendingLevelResult>& results, const std::string& ended) const;

  IAppLogger& _logger;
};

/// The attempt whose life is at stake from the last run, if any: the one that the file or the preferences
/// mark, unless the file knows that its stake was taken off. A won attempt whose result is kept does not
/// count.
std::optional<std::string> AbandonedAttempt(IAppLogger& logger);

}  // namespace Tamsel
