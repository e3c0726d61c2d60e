/*
 * Works from two sources: the JSON answer to "state", whose texts are matched whole and by exact
 * spelling, and the live node tree, where widgets are looked up by name or type. On both paths
 * NumberIn turns the text into a number. A label, widget or digit that is not there gives none, so
 * callers can tell "not shown" from a shown zero.
 */
#include "playtest/Shown.h"

#include <algorithm>
#include <regex>

#include "home/widgets/HomeScreenCoins.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

namespace {
/// The first active node with the name.
const Node* FindNamed(const Node& node, std::string_view name) {
  // An inactive node hides its whole branch, so nothing below it is searched either.
  if (!node.IsActive()) return nullptr;
  if (node.Name() == name) return &node;
  for (const Node* child : node.Children()) {
    if (const Node* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

std::optional<int64_t> NumberIn(const std::string& text) {
  // Commas may only follow a digit: "x1,250 left" matches "1,250" and gives 1250. A minus sign is
  // not part of the match.
  static const std::regex kNumber(R"(\d[\d,]*)");
  std::smatch match;
  if (!std::regex_search(text, match, kNumber)) return std::nullopt;
  std::string digits = match.str();
  std::erase(digits, ',');
  return std::stoll(digits);
}

bool Contains(const Json& list, std::string_view value) {
  return std::ranges::any_of(list, [&](const Json& entry) { return entry.get<std::string>() == value; });
}

std::optional<int64_t> NumberAfter(const Json& texts, std::string_view label) {
  for (size_t index = 0; index + 1 < texts.size(); ++index) {
    // The first match decides, even when the text after it holds no number.
    if (texts[index].get<std::string>() == label) return NumberIn(texts[index + 1].get<std::string>());
  }
  return std::nullopt;
}

bool InPlay(const Json& state) { return !state["level"].is_null() && state["popups"].empty(); }

std::optional<Told> ToldIn(const Json& texts) {
  // The order matters when several of these texts show at once: "No Connection" beside "Error"
  // leaves the outcome unknown.
  if (Contains(texts, "Success")) return Told::Made;
  if (Contains(texts, "No Connection")) return Told::NotKnown;
  if (Contains(texts, "Error")) return Told::NotMade;
  return std::nullopt;
}

std::optional<int64_t> ShownCount(const Stage& stage, const std::string& booster) {
  const Node* button = FindNamed(stage.Root(), booster);
  if (!button) return std::nullopt;
  for (const Label* label : button->FindAllInChildren<Label>(Search::IncludeInactive)) {
    if (const auto number = NumberIn(label->VisibleText())) return number;
  }
  return std::nullopt;
}

std::optional<int64_t> ShownCoins() {
  const auto* counter = FindOnStage<HomeScreenCoins>();
  const Node* amount = counter ? counter->GetNode().Find("Amount") : nullptr;
  const auto* label = amount ? amount->TryGet<Label>() : nullptr;
  return label ? NumberIn(std::string(label->VisibleText())) : std::nullopt;
}

}  // namespace Tamsel
