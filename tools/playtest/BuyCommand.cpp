// "buy ID": touches the button of that store item's card in the shop, where every card's button is "Buy".
#include "playtest/Command.h"
#include "playtest/ShopCards.h"

namespace Tamsel {

namespace {
void Buy(Playtest& playtest, Arguments& arguments, Json&) {
  const std::string id = arguments.Word();
  for (const auto& [button, item] : ShopCards(playtest)) {
    if (item.Id != id) continue;
    playtest.TapAt(button.point);
    return playtest.Settle();
  }
  throw InvalidOperationError(fmt::format("No card of \"{}\" can be bought now.", id));
}
}  // namespace

void AddBuyCommand(CommandTable& commands) { commands["buy"] = Buy; }

}  // namespace Tamsel
