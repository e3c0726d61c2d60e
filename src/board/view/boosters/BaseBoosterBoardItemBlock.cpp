/*
 * Picks the template for a booster from a table, makes its view under the parent and lets it
 * announce itself.
 */
#include "board/view/boosters/BaseBoosterBoardItemBlock.h"

namespace Tamsel {

namespace {
constexpr std::pair<Booster, std::string_view> kTemplates[] = {
    {Booster::Bomb, "board/boosters/Bomb"},
    {Booster::ColorPicker, "board/boosters/ColorPicker"},
    {Booster::Fireworks, "board/boosters/Fireworks"},
};
}  // namespace

BaseBoosterBoardItemBlock& BaseBoosterBoardItemBlock::Create(JellyGameBoard& board, Node& parent,
                                                             Booster booster) {
  for (const auto& [kind, path] : kTemplates) {
    if (kind != booster) continue;
    auto& view = parent.Instantiate<BaseBoosterBoardItemBlock>(path);
    // The board and the kind are set before OnSelected, because an override may already use them,
    // as the colour picker does with Board().
    view._board = board;
    view._kind = booster;
    view.OnSelected();
    return view;
  }
  // Reached by a booster with no row in the table.
  throw ArgumentError("BoosterJellyBoardItem:Initialize: Invalid data " + std::string(BoosterName(booster)));
}

}  // namespace Tamsel
