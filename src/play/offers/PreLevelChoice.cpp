/*
 * Lets the player pick boosters before a level, and uses up those picked. The popup answers once
 * per tap, so the flow loops: a booster that is owned needs nothing more, one that is not leads to
 * an offer and a fresh popup, and the other answers end the loop. The selection is then consumed
 * and returned.
 */
#include "play/offers/PreLevelChoice.h"

#include <algorithm>

#include "core/Constants.h"
#include "platform/backend/services/InventoryService.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/offers/PreLevelBoosterPopup.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel {

Task<std::optional<PreLevelSelection>> PreLevelChoice::ShowPreLevelBoostersPopup() {
  Popups& popups = _context.Ui.GetPopups();
  auto popup = co_await Open();
  PreLevelInteraction answer{};
  while (true) {
    answer = co_await popups.InteractAsync(popup);
    const auto booster = std::ranges::find(kPreLevelBoosters, answer, &PreLevelBooster::Interaction);
    if (booster == kPreLevelBoosters.end()) break;
    if (_context.Inventory.CountOf(booster->Id()) > 0) continue;
    // The popup gets its counts only when it is initialized, so it is opened anew after the offer.
    // The new one starts with all boosters off.
    co_await popups.CloseAsync(popup);
    co_await _context.Attempt("offer a booster pack", _offer.ShowBuyBoosterPopup(booster->Kind));
    popup = co_await Open();
  }
  // Copied before the popup closes, since `Selection` returns a reference into it.
  const PreLevelSelection selection = popup->Selection();
  co_await popups.CloseAsync(popup);

  // Inside the level scene closing does not back out: it goes on with whatever is switched on.
  if (answer == PreLevelInteraction::Close && !_context.IsInLevelScene()) {
    _context.Tutorials().AbandonTutorial();
    co_return std::nullopt;
  }
  // During a tutorial the selection is returned, but nothing is taken from the inventory.
  if (!_context.Tutorials().IsTutorialInProgress()) Consume(selection);
  co_return selection;
}

Task<Handle<PreLevelBoosterPopup>> PreLevelChoice::Open() {
  const LevelsSystem& levels = _context.Levels;
  const auto popup =
      _context.Ui.InstantiatePopup<PreLevelBoosterPopup>(PopupsResources::PreLevelBoosterPopup);
  popup->Initialize(LevelHeader(levels.MaxLevelReached(), levels.CurrentRound()),
                    _stock.Owned(Constants::PRE_GAME_BOOSTER_ITEM_CATEGORY),
                    _context.IsUnlockedBy(Constants::PRE_LEVEL_BOOSTER_TUTORIAL));
  co_await _context.Ui.GetPopups().OpenAsync(popup);

  ITutorialsHandler& tutorials = _context.Tutorials();
  // Detached, so that the popup is handed back and can be waited on while the tutorial runs.
  if (tutorials.GetTutorialIdByLevel(levels.MaxLevelReached()) == Constants::PRE_LEVEL_BOOSTER_TUTORIAL)
    tutorials.RunTutorial(Constants::PRE_LEVEL_BOOSTER_TUTORIAL).Detach();
  co_return popup;
}

// Takes one of each selected booster and adds 1 to its "_selected" statistic. Neither request is
// waited for, so the level need not wait for the backend.
void PreLevelChoice::Consume(const PreLevelSelection& selection) const {
  BoosterCounts items;
  std::vector<StatChange> changes;
  for (const auto& [booster, selected] : selection) {
    if (!selected) continue;
    const std::string id(BoosterName(booster));
    items[id] = 1;
    changes.push_back({id + "_selected", 1, StatOperator::Delta});
  }
  if (items.empty()) return;
  _context.ConsumeItems("consume booster", std::move(items)).Detach();
  _context.UpdateStats(std::move(changes)).Detach();
}

}  // namespace Tamsel
