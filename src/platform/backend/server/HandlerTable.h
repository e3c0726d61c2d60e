// The operations that the server answers, and the groups that provide them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/backend/server/Call.h"
#include "platform/backend/server/Database.h"

namespace Ostrel {

/// The session that an operation needs.
enum class Access { Player, LiveOps, Anyone };

using HandlerStep = std::function<Json(Call& call, const Json& arguments)>;

struct Handler {
  /// Does the work and gives the answer's "Result". For a repeated write it is skipped and its first result
  /// is given again.
  HandlerStep apply;
  /// Gives the answer's "State", for the client's cache. It runs after `apply`, for a repeated write too.
  HandlerStep view;
  Access access = Access::Player;
  /// A write that the device forgets nothing on, such as an analytics event, shares the next one's sync.
  Commit commit = Commit::Synced;
};

/// By operation. Either step may be missing.
using HandlerTable = std::map<std::string, Handler>;

void AddAccountHandlers(HandlerTable& handlers);
void AddEconomyHandlers(HandlerTable& handlers, const Catalogue& catalogue);
void AddInventoryHandlers(HandlerTable& handlers);
void AddEnergyHandlers(HandlerTable& handlers);
void AddStatsHandlers(HandlerTable& handlers);
void AddTutorialHandlers(HandlerTable& handlers, const Catalogue& catalogue);
void AddLeaderboardHandlers(HandlerTable& handlers, const Catalogue& catalogue);
void AddAchievementHandlers(HandlerTable& handlers, const Catalogue& catalogue);
void AddEventLeaderboardHandlers(HandlerTable& handlers, const Catalogue& catalogue);
void AddLiveOpsHandlers(HandlerTable& handlers, const Catalogue& catalogue);
void AddRequestHandlers(HandlerTable& handlers);

}  // namespace Ostrel
