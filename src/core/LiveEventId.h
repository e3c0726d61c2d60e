// The ids of the live events. They sit this low because popups pick an event's icon by them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Tamsel {

/// A value's name is the id of the event's achievement or leaderboard on the backend.
enum class LiveEventId {
  block_collection_event,
  piggy_party_event,
  league_event,
  free_game_pass_event,
  premium_game_pass_event,
  jelly_quest_event,
};

inline constexpr std::array<const char*, 6> kLiveEventNames = {
    "block_collection_event", "piggy_party_event",       "league_event",
    "free_game_pass_event",   "premium_game_pass_event", "jelly_quest_event"};

constexpr const char* NameOf(LiveEventId id) { return kLiveEventNames[static_cast<size_t>(id)]; }

/// The event with exactly that name, letter case included.
constexpr std::optional<LiveEventId> ParseLiveEventId(std::string_view name) {
  for (size_t i = 0; i < kLiveEventNames.size(); ++i) {
    if (name == kLiveEventNames[i]) return static_cast<LiveEventId>(i);
  }
  return std::nullopt;
}

}  // namespace Tamsel
