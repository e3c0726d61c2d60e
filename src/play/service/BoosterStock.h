// The boosters that the player can use in a level, and the uses that the backend has yet to hear of.
#pragma once

#include <map>
#include <set>
#include <string>

#include "board/rules/state/Booster.h"
#include "play/service/BaseGameplaySystem.h"
#include "play/service/LevelContext.h"
#include "play/service/LevelReservedFile.h"

namespace Tamsel {

/// Each use is counted when it happens and sent once, so neither a purchase nor a second sync can be taken
/// for one.
class BoosterStock {
 public:
  explicit BoosterStock(LevelContext& context) : _context(context), _reservedFile(context.Logger) {}

  void FollowInventory();

  /// What is owned, less the uses that the inventory does not show yet.
  const BoosterCounts& Counts() const { return _counts; }
  /// The inventory's counts of one category.
  BoosterCounts Owned(std::string_view category) const;
  BoostersStatus Status() const;

  bool Holds(Booster booster) const;
  /// Whether the player holds any booster that is unlocked.
  bool HoldsUnlocked() const;

  /// Free during a booster's tutorial. By the id: the classic mode's boosters are not `Booster`s.
  void Use(const std::string& boosterName);
  void Use(Booster booster) { Use(std::string(BoosterName(booster))); }
  void ReportUse(Booster booster) const { ReportUse(std::string(BoosterName(booster))); }
  /// Ends when every use so far has been sent.
  Task<> ConsumeBoosters();
  /// Sends the uses that the level's reserved file keeps from a run that ended before it could, and those
  /// that the line lost, again each time it comes back.
  void SendKeptUses();

 private:
  bool Holds(const std::string& boosterName) const;
  void ReportUse(const std::string& boosterName) const;
  /// Each use is kept in the level's reserved file at once, as its life and its win are, so that a kill loses
  /// none.
  void KeepUnsent();
  void SendAfterTheOthers(KeptBoosterUses uses);
  Task<> Send(KeptBoosterUses kept);
  void Recount();

  LevelContext& _context;
  LevelReservedFile _reservedFile;
  BoosterCounts _counts;
  /// The uses since the last send, with the id that they are to be sent under.
  KeptBoosterUses _unsent;
  /// While there are any, the inventory may or may not show the uses that they carry.
  int _syncsUnderWay = 0;
  /// The lasting ids of the uses being sent, so that a send that the line's return starts doubles none.
  std::set<std::string> _sending;
  /// Those whose send the line lost, by their lasting ids: the reserved file keeps them, the counts shown
  /// keep them taken, and they go again with the next send.
  std::map<std::string, BoosterCounts> _lost;
  Task<> _syncs;
  Subscription _inventoryChanges;
  Subscription _connectivity;
};

}  // namespace Tamsel
