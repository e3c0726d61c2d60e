// Reads and edits a saved game from outside, for tests and tools. It works whether or not the game is
// running; a running game sees an edit at its next refresh.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/records/LiveOpsRecords.h"
#include "platform/backend/records/Rewards.h"
#include "platform/backend/server/CatalogueFolders.h"

namespace Ostrel {

class BackendServer;
class Call;

struct PlayerSummary {
  /// The highest level reached.
  int64_t level = 1;
  int64_t coins = 0;
  int lives = 0;
  std::map<std::string, int64_t> items;
};

class BackendAdmin {
 public:
  /// Needs no `Runtime`. The clock must outlive it.
  BackendAdmin(const std::string& dataDir, const Clock& clock,
               const CatalogueFolders& catalogue = DefaultCatalogue());
  ~BackendAdmin();

  /// These edit the newest account, and make one for the device if there is none. A value out of range or an
  /// unknown id throws `ServerError`.
  void SetLevel(int64_t level);
  void SetCoins(int64_t coins);
  void SetLives(int lives);
  void SetItem(const std::string& id, int64_t count);
  void SetStat(const std::string& name, int64_t value);
  void CompleteTutorials();
  void Grant(const RewardDefinition& reward);
  /// Any other edit, in one transaction.
  void EditPlayer(const std::function<void(Call&)>& edit);

  void SetEventsEnabled(bool enabled);
  void SetFlag(const std::string& name, const std::string& value);

  /// Without an account: what a new one would start with.
  PlayerSummary Player();
  /// The most recent custom events of the live operations, oldest first.
  std::vector<LiveOpsEvent> LiveOpsEvents();

 private:
  std::unique_ptr<BackendServer> _server;
};

}  // namespace Ostrel
