/*
 * Builds the question about quitting from what the player stands to lose. Event gains and the win
 * streak become icons; without any of them a small popup speaks of the life alone.
 */
#include "play/offers/QuitQuestion.h"

#include "core/Constants.h"
#include "platform/backend/services/EnergyService.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel {

namespace {

// A streak of 7 is shown as 3.
constexpr int kMaxStreakShown = 3;

// Has no icons of its own: the popup then puts in a lost life, or the infinite lives while they
// last.
LayoutData OnlyALife() {
  return {.InfoBoxFooterText = {.TopText = "You will lose a life!"},
          .InfoBoxFooterInfiniteLivesText = {{.TopText = "Do you really want\nto quit?"}},
          .Size = GeneralLayoutPopup::PopupSize::Small};
}

LayoutData ALifeAnd(std::vector<GeneralLayoutPopup::IconEntry> losses) {
  return {.BodyHeaderText = "Do you want to quit?",
          .InfoBoxHeaderText = "You will lose:",
          .InfoBoxFooterText = {.TopText = R"(    and a life! <sprite="PopupAtlas" index=0>)"},
          .InfoBoxFooterInfiniteLivesText = {{.BottomText = kInfiniteLivesFooter}},
          .IconsList = std::move(losses),
          .Size = GeneralLayoutPopup::PopupSize::Large};
}

}  // namespace

Task<bool> QuitQuestion::ShowQuitGamePopup() {
  std::vector<GeneralLayoutPopup::IconEntry> losses;
  for (const auto& [eventId, count, picture] : _events.Gains(false)) {
    if (count > 0)
      losses.push_back(
          {{.Type = LayoutIcon::GetEventSpriteType(eventId), .Picture = picture}, std::to_string(count)});
  }
  if (const int streak = std::min(_context.Levels.WinStreak(), kMaxStreakShown);
      streak > 0 && _context.IsClassic())
    losses.push_back({{.Type = LayoutIcon::SpriteType::BoardItemLayerType, .Picture = "icons/supernova"},
                      std::to_string(streak)});

  // Must follow both steps that add losses, as an empty list decides the layout.
  LayoutData data = losses.empty() ? OnlyALife() : ALifeAnd(std::move(losses));
  data.HeaderBannerText = "Quit level";
  // The popup shows the red button only because no green caption is set. Its tap is the action, so
  // true means "Quit".
  data.RedButtonText = "Quit";
  // From this the popup tells whether infinite lives are running, and picks the footer that
  // promises no loss.
  data.LivesEnergy = _context.Energies.GetEnergy(Constants::ENERGY_LIVES);
  data.PopupSkin = _context.Skin();
  return AskLayoutPopup(&_context.Ui, std::move(data));
}

}  // namespace Tamsel
