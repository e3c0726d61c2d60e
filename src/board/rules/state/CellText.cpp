/*
 * Converts between a cell's state and its text. Reading tries a booster's id first and then splits
 * the text into jelly and obstacle; writing takes the same cases in the same order.
 */
#include "board/rules/state/CellText.h"

#include <fmt/core.h>

namespace Tamsel {

namespace {
RegularJellyBoardItemData ParseJelly(const std::string& part) {
  const auto names = Split(part, ',');
  JellyColors colors;
  if (names.size() != colors.size()) throw ArgumentError(part + " does not name four colours");
  for (size_t i = 0; i < colors.size(); ++i) {
    const auto color = ParseJellyBlockType(names[i]);
    if (!color) throw ArgumentError("Could not parse " + names[i] + " to JellyBlockTypes");
    colors[i] = *color;
  }
  for (const auto color : colors) {
    // Blocks cover a quarter, a half or the whole, so an L of three has no form.
    // "Red,Red,Red,Blue" is refused, while "Red,Blue,Blue,Red" passes and becomes four blocks, as
    // diagonals do not join.
    if (std::ranges::count(colors, color) == 3)
      throw ArgumentError(part + " has three quadrants of one colour");
  }
  return RegularJellyBoardItemData::FromColors(colors);
}

SpecialJellyBoardItemData ParseObstacle(const std::string& part) {
  const auto fields = Split(part, '-');
  const auto type = FindByName<JellyBoardItemTypes>(kJellyBoardItemTypeNames, fields[0]);
  // A missing number leaves `hits` empty, so "Cage" alone ends in the same error as an unknown
  // kind.
  const auto hits = fields.size() >= 2 ? ParseNumber<int>(fields[1]) : std::nullopt;
  const auto obstacle = type && hits ? SpecialJellyBoardItemData::Create(*type, *hits) : std::nullopt;
  if (!obstacle) throw ArgumentError("SpecialJellyBoardItem:Initialize: Invalid data " + part);
  return *obstacle;
}
}  // namespace

CellState ParseCellText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The ids contain underscores themselves, so this has to come before the split. A tool's id such
  // as "booster_hammer" goes on to the jelly parser and is rejected there.
  if (const auto booster = FindBooster(text); booster && LiesOnBoard(*booster)) {
    return BoardItemContainerState{.Booster = booster};
  }
  const auto parts = Split(text, '_');
  if (parts.size() < 2) throw ArgumentError(fmt::format("{0} has no \"_\" after its jelly", text));
  BoardItemContainerState state;
  if (!parts[0].empty()) state.Regular = ParseJelly(parts[0]);
  if (!parts[1].empty()) state.Special = ParseObstacle(parts[1]);
  return state;
}

std::string ToCellText(const CellState& state) {
  if (!state) return "";
  if (state->Booster) return std::string(BoosterName(*state->Booster));
  // The jelly's text already ends in "_", so both branches leave the separator in place for the
  // obstacle.
  std::string text = state->Regular ? ToCellText(state->Regular->Colors()) : "_";
  if (state->Special)
    text += fmt::format("{0}-{1}", ToString(state->Special->Type), state->Special->HitsLeft);
  return text;
}

std::string ToCellText(const JellyColors& colors) {
  return fmt::format("{0},{1},{2},{3}_", ToString(colors[0]), ToString(colors[1]), ToString(colors[2]),
                     ToString(colors[3]));
}

}  // namespace Tamsel
