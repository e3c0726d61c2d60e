// The one owner of the purchase in doubt: it brings the wallet, the inventory and the lives on screen back to
// what the backend holds, once the line is back after a purchase left them in doubt.
//
// A purchase whose outcome was not known, or whose holdings could not be read afterwards, leaves the counters
// showing what was held before. The economy tells of each purchase that ends not known, and the shop of a
// reading that failed after a purchase; nothing else would read them again, so this does: at once when the
// connectivity monitor tells that the line is back, and meanwhile at growing pauses, since on a bad line the
// monitor need not have noticed a loss at all. Each round settles the lost purchases first, which reports
// the coins spent of those found made, and then reads the three.
#pragma once

#include <set>
#include <string>

#include "platform/backend/system/IAppSystem.h"
#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {

class ConnectivityMonitor;
class EconomyService;
class EnergyService;
class IAppLogger;
class InventoryService;

class HoldingsCatchUp : public IAppSystem {
 public:
  HoldingsCatchUp(IAppLogger& logger, EconomyService& economy, InventoryService& inventory,
                  EnergyService& energies, ConnectivityMonitor* connectivity);
  HoldingsCatchUp(const HoldingsCatchUp&) = delete;

  std::string Name() const override { return "HoldingsCatchUp"; }

  /// The holdings on screen may differ from the backend's. `paidFor` names the store item of a purchase
  /// whose outcome was not known, empty for none. Starts the catch-up unless it runs.
  void Doubt(std::string paidFor = {});

  /// Whether goods that the store item `itemId` grants may be held without the game having seen them: a
  /// purchase of the same goods was not known, and the holdings have not been read in full since. Buying them
  /// again could charge twice.
  bool MayHoldUnseen(std::string_view itemId) const;
  /// Whether a purchase is not known, or the holdings have not been read in full since one was.
  bool IsInDoubt() const { return _inDoubt; }

  /// One round now, or the one under way: true when nothing is left in doubt, at once when nothing was.
  Task<bool> TryNowAsync();

 private:
  Task<> Run();
  Task<bool> RoundAsync();
  /// Ends early when the monitor tells that the line is back, or has told so since the last pause.
  Task<> PauseAsync(float seconds);

  IAppLogger& _logger;
  EconomyService& _economy;
  InventoryService& _inventory;
  EnergyService& _energies;
  /// The items of the purchases not known since the last full reading.
  std::set<std::string, std::less<>> _paidFor;
  /// Counts the doubts, so that a round that began before one does not clear it.
  uint64_t _doubts = 0;
  bool _inDoubt = false;
  Task<> _loop;
  Task<bool> _round = TaskFromResult(true);
  /// Set when the monitor tells that the line is back.
  Signal<> _lineBack;
  Subscription _watching, _purchasesNotKnown;
};

}  // namespace Ostrel
