/*
 * Picks the template by the token's type, or "Booster" for any token with a booster, and hands
 * over the board's shared state.
 */
#include "classic/items/BoardItemFactory.h"

namespace Tamsel::Classic {

BoardItem& BoardItemFactory::Create(const ItemToken& token, Node& parent, float cellSize) const {
  const std::string name(token.Booster.empty() ? ToString(token.Type) : "Booster");
  auto& item = parent.Instantiate<BoardItem>("classic/items/" + name);
  item.Initialize(token, cellSize, _shared);
  return item;
}

}  // namespace Tamsel::Classic
