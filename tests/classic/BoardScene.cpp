/*
 * Loads sketched cells onto a classic board and counts by type what the board reports as
 * collected, for comparison as text.
 */
#include "classic/BoardScene.h"

#include <fmt/core.h>

namespace Tamsel::Classic {

BoardScene::BoardScene() {
  _collected =
      board.Items().SubscribeToCollectionEvent([this](const BoardItem& item) { ++_tally[item.Data().Type]; });
}

void BoardScene::Load(std::string_view rows, Legend legend) {
  _tally.clear();
  board.Initialize(SketchCells(rows, std::move(legend)), LevelDifficulty::Normal,
                   std::make_shared<LevelTarget>());
  animations.Initialize(screen);
  Step();
}

std::string BoardScene::Tally() const {
  std::string text;
  // The map is sorted by type, so the text does not depend on the order of collection.
  for (const auto& [type, count] : _tally)
    text += fmt::format("{}{} {}", text.empty() ? "" : ", ", ToString(type), count);
  return text;
}

}  // namespace Tamsel::Classic
