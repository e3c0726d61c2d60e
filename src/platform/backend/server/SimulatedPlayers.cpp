/*
 * Flattens the catalogue's groups of names into one list, or takes the group "friends" alone; an
 * id is computed from nothing but the name, so regrouping keeps it.
 */
#include "platform/backend/server/SimulatedPlayers.h"

#include "platform/backend/Digests.h"
#include "platform/base/Json.h"

namespace Ostrel {

std::vector<FriendRecord> LoadSimulatedPlayers(const Catalogue& catalogue, bool friendsOnly) {
  std::vector<FriendRecord> players;
  catalogue.ForEachEntry("players", [&](const std::string& group, const Json& names) {
    if (friendsOnly && group != "friends") return;
    for (const auto& name : names.get<std::vector<std::string>>()) players.push_back({UuidOf(name), name});
  });
  return players;
}

}  // namespace Ostrel
