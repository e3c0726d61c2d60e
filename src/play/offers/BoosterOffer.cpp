/*
 * Shows a popup with a booster's pack of three and buys it with coins. Both entry points reduce
 * their booster to an inventory id and an icon, and `Offer` finds the pack and keeps the popup
 * open until it is bought or dismissed. `Buy` leaves paying to `CoinPurchase` and then refreshes
 * the inventory.
 */
#include "play/offers/BoosterOffer.h"

#include "board/rules/state/Booster.h"
#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/InventoryService.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel {

namespace {

LayoutIcon::SpriteType SpriteOf(Booster booster) {
  using enum LayoutIcon::SpriteType;
  static constexpr std::pair<Booster, LayoutIcon::SpriteType> kSprites[] = {
      {Booster::Glove, BoosterGlove},
      {Booster::Drill, BoosterDrill},
      {Booster::Shuffle, BoosterShuffle},
      {Booster::ColorPicker, PreLevelBoosterColorPicker},
      {Booster::Fireworks, PreLevelBoosterFireworks},
      {Booster::Bomb, PreLevelBoosterBomb},
  };
  for (const auto& [kind, sprite] : kSprites) {
    if (kind == booster) return sprite;
  }
  // The hammer has no row in the table, so this is its picture and that of any booster not listed.
  return BoosterHammer;
}

}  // namespace

Task<bool> BoosterOffer::ShowBuyBoosterPopup(Booster booster) {
  return Offer(std::string(BoosterName(booster)), {.Type = SpriteOf(booster)});
}

// An id that is no booster string gets an empty picture path.
Task<bool> BoosterOffer::ShowBuyBoosterPopup(std::string classicBoosterId) {
  // The classic pictures stand in the hammer's place.
  std::string picture = Constants::IsBoosterString(classicBoosterId) ? "classic/" + classicBoosterId : "";
  return Offer(std::move(classicBoosterId),
               {.Type = LayoutIcon::SpriteType::BoosterHammer, .Picture = std::move(picture)});
}

Task<bool> BoosterOffer::Offer(std::string boosterId, Icon icon) {
  // The store id is derived from the inventory id: "abc" is sold as "abc_3".
  const auto pack = _context.Economy.FindStoreItem(boosterId + "_3");
  if (!pack) throw ArgumentError("This " + boosterId + "_3 store item doesn't exists in the Server!");

  icon.ShowShineSprite = true;
  LayoutData data{
      .HeaderBannerText = pack->Name,
      .GreenButtonText = PriceCaption("Buy", *pack),
      .InfoBoxFooterText = {.TopText = pack->Description},
      .IconsList = {{std::move(icon), "x3"}},
      .CoinsCount = std::to_string(_context.Coins()),
      .Size = GeneralLayoutPopup::PopupSize::Medium,
      .PopupSkin = _context.Skin(),
  };
  Popups& popups = _context.Ui.GetPopups();
  const auto popup = CreateLayoutPopup(_context.Ui, std::move(data));
  co_await popups.OpenAsync(popup);
  bool bought = false;
  // A failed purchase leaves the popup open for another try. Any interaction other than the button
  // ends the loop with `bought` still false.
  while (!bought && co_await popups.InteractAsync(popup) == GeneralLayoutInteraction::Action)
    bought = co_await Buy(pack->Id, boosterId);
  co_await popups.CloseAsync(popup);
  co_return bought;
}

Task<bool> BoosterOffer::Buy(std::string packId, std::string boosterName) {
  co_await _stock.ConsumeBoosters();
  // Lets the purchase succeed without paying when the booster turns out to be held already. It is
  // asked only after `ConsumeBoosters` has finished.
  const auto isHeld = [&inventory = _context.Inventory, boosterName] {
    return inventory.CountOf(boosterName) > 0;
  };
  if (!co_await _purchase.PurchaseStoreItem(packId, isHeld)) co_return false;
  // Should this fail too, the pack shows at the inventory's next change.
  co_await RetryOnNetworkError(&_context.Logger, "refresh inventory",
                               [this] { return _context.Inventory.RefreshAsync(); });
  co_return true;
}

}  // namespace Tamsel
