// What the random player reads off the game, as a person would: numbers in texts, the counts on the boosters'
// buttons and the coins on the home screen, and what a purchase's popup said.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Json.h"
#include "platform/engine/scene/Stage.h"
#include "playtest/Accounts.h"

namespace Tamsel {

/// The first whole number in the text, read past its group separators.
std::optional<int64_t> NumberIn(const std::string& text);

bool Contains(const Json& list, std::string_view value);

/// The number in the text that follows the label among `texts`.
std::optional<int64_t> NumberAfter(const Json& texts, std::string_view label);

/// A level that takes input, with no popup over it, in the answer to "state".
bool InPlay(const Json& state);

/// What the shop's popup said of a purchase.
std::optional<Told> ToldIn(const Json& texts);

/// The count on the booster's button, also when a popup covers it. At none the button shows a "+" for the
/// shop, and its counter, hidden, still holds the count.
std::optional<int64_t> ShownCount(const Stage& stage, const std::string& booster);

/// The coins on the home screen's counter.
std::optional<int64_t> ShownCoins();

}  // namespace Tamsel
