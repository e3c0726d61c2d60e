/*
 * Finds out whether the player has a life to play with, and sells a refill if not. `HasLives`
 * relies on the local reading while that shows a life, and goes to the backend otherwise.
 * `ShowNoLivesPopup` alternates between asking and buying until the refill is paid for or the
 * popup is closed.
 */
#include "play/offers/LivesOffer.h"

#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/base/Clock.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel {

namespace {

constexpr char kRefillItemId[] = "energy_refill";

Task<> RefreshLives(LevelContext& context) {
  return RetryOnNetworkError(&context.Logger, "refresh energies",
                             [&energies = context.Energies] { return energies.RefreshAsync(); });
}

}  // namespace

Task<bool> LivesOffer::HasLives() {
  const EnergyRecord lives = _context.Energies.GetEnergy(Constants::ENERGY_LIVES).value_or(EnergyRecord());
  const int64_t now = ToUnixSeconds(UtcNow());
  // An end time with no seconds left forces a refresh even where `Current` is 1 or more.
  const bool infinityEnded = lives.InfiniteEndTimeSec() && lives.InfiniteSecondsLeft(now) == 0;
  // The last reading may be older than a life that came back, or than a refill that was paid for.
  if (lives.Current < 1 || infinityEnded) co_await BehindLoadingPopup(&_context.Ui, RefreshLives(_context));
  // Reads the lives anew, as `lives` is a copy from before the refresh.
  co_return _context.Lives() >= 1;
}

Task<bool> LivesOffer::ShowNoLivesPopup() {
  const auto refill = _context.Economy.FindStoreItem(kRefillItemId);
  // Without a refill in the store no popup opens, and the answer is false. After a failed
  // purchase, `continue` comes back here and asks again with the current coins.
  while (refill && co_await Ask(*refill)) {
    const auto isHeld = [&context = _context] { return context.Lives() >= 1; };
    if (!co_await _purchase.PurchaseStoreItem(refill->Id, isHeld)) continue;
    // Not waited for: the refill is paid for, and the answer does not depend on the new reading.
    RefreshLives(_context).Detach();
    co_return true;
  }
  co_return false;
}

Task<bool> LivesOffer::Ask(StoreItemRecord refill) {
  const LayoutIcon::GeneralLayoutPopupIconData emptyHeart{.Type = LayoutIcon::SpriteType::Life,
                                                          .DataType = LayoutIcon::DataType::None,
                                                          .ShowShineSprite = true,
                                                          .ShowAddSubIcon = true,
                                                          .ShowZeroCenterText = true};
  // The popup needs `LivesEnergy` to work out the time that it writes over the placeholder in the
  // footer. When that time is up it answers with `Close`, which is false here.
  LayoutData data{
      .LivesEnergy = _context.Energies.GetEnergy(Constants::ENERGY_LIVES),
      .HeaderBannerText = LevelHeader(_context.Levels.MaxLevelReached(), _context.Levels.CurrentRound()),
      .BodyHeaderText = "Out of lives!",
      .GreenButtonText = PriceCaption("Refill", refill),
      .InfoBoxFooterText = {.TopText = "Time to next life:",
                            .BottomText = R"(<sprite="PopupAtlas" index=2> UPDATE_REFILL_TIME)"},
      .IconsList = {{emptyHeart, ""}},
      .CoinsCount = std::to_string(_context.Coins()),
      .Size = GeneralLayoutPopup::PopupSize::Large,
      .PopupSkin = _context.Skin()};
  co_return co_await AskLayoutPopup(&_context.Ui, std::move(data), AudioName::NotEnoughSfx);
}

}  // namespace Tamsel
