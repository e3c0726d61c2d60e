// The random player's checks of what the game showed it against its accounts and the backend: the level
// that the home screen shows, and at the end the coins there and all that the backend holds.
#pragma once

#include <optional>
#include <string>

#include "platform/backend/BackendAdmin.h"
#include "platform/base/Json.h"
#include "playtest/Accounts.h"

namespace Tamsel {

/// What the backend holds of the player, in the terms of the accounts.
Holdings HoldingsOf(const PlayerSummary& player);

/// The "Level N" that the home screen in `state` shows must be the next level of the accounts.
void CheckShownLevel(const Json& state, Accounts& accounts);

/// On the home screen, with the line on and the results sent: the coins shown must be the backend's, and the
/// backend must hold what the accounts say. Empty when all agree, else each problem.
std::optional<std::string> CheckAtEnd(const Holdings& backend, Accounts& accounts);

}  // namespace Tamsel
