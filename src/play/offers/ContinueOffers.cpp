/*
 * Sells the player a way to carry on with a level that is about to be lost. Both public flows wait
 * for the booster stock to consume first, then look up their store item, build a popup and pass
 * the two on as an `Offer`. `Insist` repeats `Sell` until the goods are paid for or the player
 * gives up, and then takes the goods out of the inventory again, because playing on uses them up.
 * Goods that are still in the inventory when `Sell` looks therefore count as paid for, and are not
 * charged.
 */
#include "play/offers/ContinueOffers.h"

#include <algorithm>

#include "board/rules/state/Booster.h"
#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/feedback/Feedback.h"
#include "events/model/EventsSystem.h"
#include "events/model/quest/LevelProgressionAchievementEvent.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/InventoryService.h"

namespace Tamsel {

namespace {

using Sprites = LayoutIcon::SpriteType;

constexpr char kOutOfBoardItemId[] = "out_of_board";
/// The caption of an offer whose goods a purchase has paid for already, as one whose answer was lost.
constexpr char kPaidCaption[] = "Play on (paid)";

GeneralLayoutPopup::IconEntry PlainIcon(Sprites type, bool shines = false) {
  return {{.Type = type, .DataType = LayoutIcon::DataType::None, .ShowShineSprite = shines}, ""};
}

/// "2/5" while the player is in the quest's race, which a loss would end.
std::optional<std::string> QuestAtStake(const EventsSystem& events) {
  // With two of five stages claimed this gives "2/5". Without a running quest there is no value,
  // and the popup talks about moves instead.
  const auto* quest =
      events.GetGameplayEventById<LevelProgressionAchievementEvent>(LiveEventId::jelly_quest_event);
  if (!quest || !quest->IsEventInProgress() || quest->EventState() != LevelProgressionEventState::InProgress)
    return std::nullopt;
  const auto& stages = quest->CurrentEvent()->SubAchievements;
  return fmt::format("{0}/{1}", std::ranges::count_if(stages, &SubAchievementRecord::IsClaimed),
                     stages.size());
}

}  // namespace

// Gives the rewards of the item bought, for the caller to apply. There is no value when the item
// is missing, grants no moves, or the player quits.
Task<std::optional<RewardItems>> ContinueOffers::TriggerOutOfMovesFlow() {
  co_await _stock.ConsumeBoosters();
  const auto item = Find(MovesOfferId());
  if (!item) co_return std::nullopt;
  const RewardItems& rewards = item->AvailableRewards.Guaranteed.Items;
  // Has to come before the popup is built: `OutOfMovesPopup` and the offer below both read this
  // entry with `At`.
  if (!rewards.Contains(Constants::REWARD_MOVES)) {
    _context.Logger.Error("The store item {0} grants no moves.", item->Id);
    co_return std::nullopt;
  }
  if (!co_await Insist({*item, OutOfMovesPopup(rewards), Constants::REWARD_MOVES,
                        rewards.At(Constants::REWARD_MOVES).Min}))
    co_return std::nullopt;

  CurrentLevelInfo& info = _context.Info;
  // Reported before the counter goes up, so that the counter sent belongs to the offer just
  // bought.
  _context.Analytics.AddMoves(info.CurrentLevelId, info.CurrentRound, info.CurrentLevelVariant,
                              info.CurrentLevelAttempt, std::to_string(info.AddMovesCounter),
                              static_cast<int>(CoinPriceOf(*item)), info.UniqueLevelId,
                              _context.LevelVersion());
  // Goes up only after a sale, which moves the next call of `MovesOfferId` on to the next tier.
  ++info.AddMovesCounter;
  co_return rewards;
}

Task<bool> ContinueOffers::TriggerOutOfBoardFlow(bool declinable) {
  co_await _stock.ConsumeBoosters();
  const auto item = Find(kOutOfBoardItemId);
  if (!item) co_return false;
  const LayoutData popup{
      .InfoBoxFooterText = {.TopText = "Remove <color=red>2</color> lines to keep playing."},
      .IconsList = {PlainIcon(Sprites::Broom, /*shines=*/true)},
      .Size = GeneralLayoutPopup::PopupSize::Medium,
      .ShowInnerContainerImage = false};
  // One broom in the inventory is enough for `Sell` to treat this offer as paid.
  co_return co_await Insist({*item, popup, std::string(BoosterName(Booster::Broom)), 1, declinable});
}

std::optional<StoreItemRecord> ContinueOffers::Find(const std::string& itemId) const {
  auto item = _context.Economy.FindStoreItem(itemId);
  if (!item) _context.Logger.Error("Couldn't find store item of name: {0}", itemId);
  return item;
}

// The counter picks the tier, and stays on the last one once they run out: with three items in the
// category, a counter of 2 gives the suffix 2, and a counter of 5 gives 3.
std::string ContinueOffers::MovesOfferId() const {
  const auto tiers =
      std::ranges::count(_context.Economy.StoreItems(), Constants::REWARD_MOVES, &StoreItemRecord::Category);
  return fmt::format("{0}_{1}", Constants::REWARD_MOVES,
                     std::min(static_cast<int>(tiers), _context.Info.AddMovesCounter));
}

// A quest at stake replaces the whole moves layout, but not in a classic level. `rewards` must
// contain the moves.
LayoutData ContinueOffers::OutOfMovesPopup(const RewardItems& rewards) const {
  LayoutData data{.BodyHeaderText = "Out of moves!", .Size = GeneralLayoutPopup::PopupSize::Large};
  if (const auto stages = QuestAtStake(_context.Events); stages && !_context.IsClassic()) {
    data.IconsList = {{{.Type = Sprites::Lotus}, *stages}};
    data.InfoBoxFooterText.TopText = "You will fail the Zirez Ezivo!";
    return data;
  }
  data.IconsList = {PlainIcon(Sprites::Add5Moves)};
  if (rewards.Contains(Constants::SPAWN_STARS_POWERUP)) {
    data.IconsList.push_back(PlainIcon(Sprites::AddIcon));
    data.IconsList.emplace_back(PlainIcon(Sprites::BoosterShuffle)).first.Picture = "classic/booster_3stars";
  }
  data.InfoBoxFooterText.TopText =
      fmt::format("Add <color=red>{0}</color> moves to continue.", rewards.At(Constants::REWARD_MOVES).Min);
  return data;
}

Task<bool> ContinueOffers::Insist(Offer offer) {
  offer.Popup.HeaderBannerText = LevelHeader(_context.Info.CurrentLevelId, _context.Info.CurrentRound);
  offer.Popup.PopupSkin = _context.Skin();
  while (!co_await Sell(offer)) {
    // The order matters: a declinable offer ends here before the question about quitting is asked.
    // Otherwise only a "Quit" ends the loop, and any other answer brings the same offer back.
    if (offer.Declinable || co_await _quit.ShowQuitGamePopup()) co_return false;
  }
  // An error in this step is thrown on to the caller, so neither the sound nor the true answer
  // follows it.
  co_await BehindLoadingPopup(&_context.Ui, _context.ConsumeItems("consume inventory item",
                                                                  {{offer.ConsumedId, offer.ConsumedCount}}));
  Feedback::Play(AudioName::OutOfMovesContinueSfx, VibrationName::ButtonPress);
  co_return true;
}

Task<bool> ContinueOffers::Sell(Offer offer) {
  // Holds its own copy of the offer, but reads the inventory afresh on every call, so one check
  // serves both the caption and the purchase.
  const auto paidBefore = [&inventory = _context.Inventory, offer] {
    return inventory.CountOf(offer.ConsumedId) >= offer.ConsumedCount;
  };
  while (true) {
    // A purchase whose answer was lost may have paid for the goods, and the button says what it costs now.
    co_await _purchase.SettleFirst();
    offer.Popup.GreenButtonText = paidBefore() ? kPaidCaption : PriceCaption("Play on", offer.Item);
    offer.Popup.CoinsCount = std::to_string(_context.Coins());
    Feedback::Play(AudioName::OutOfMovesPopupSfx);
    if (!co_await AskLayoutPopup(&_context.Ui, offer.Popup)) co_return false;
    // A purchase that fails leads back to the popup, with caption and coins worked out again. Only
    // closing the popup gives false.
    if (co_await _purchase.PurchaseStoreItem(offer.Item.Id, paidBefore)) co_return true;
  }
}

}  // namespace Tamsel
