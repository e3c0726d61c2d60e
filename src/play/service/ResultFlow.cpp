/*
 * Shows the popup that closes a level and acts on the answer. Both outcomes wait for the ledger
 * first, then build their layout in Ask, which adds what they share: the header, the lives, the
 * skin and the goals. A win ends in LeaveGame, while a loss may lead into another attempt and goes
 * home only if none began.
 */
#include "play/service/ResultFlow.h"

#include "core/Constants.h"
#include "platform/backend/services/EnergyService.h"

namespace Tamsel {

namespace {

GeneralLayoutPopup::IconEntry PrizeIcon(LayoutIcon::SpriteType type, int64_t count,
                                        std::string picture = "") {
  return {{.Type = type, .ShowShineParticles = true, .Picture = std::move(picture)}, std::to_string(count)};
}

// A goal carries a checkmark instead of an amount: "1" stands for completed and "0" for not.
GeneralLayoutPopup::IconEntry GoalIcon(const GoalResult& goal) {
  return {{.Type = LayoutIcon::SpriteType::BoardItemLayerType,
           .DataType = LayoutIcon::DataType::Checkmark,
           .Picture = goal.IconSprite},
          goal.IsCompleted ? "1" : "0"};
}

}  // namespace

Task<> ResultFlow::ShowWinLosePopup(bool hasWon) { return hasWon ? ShowWin() : ShowLoss(); }

Task<> ResultFlow::ShowWin() {
  // The win is shown once a power cut can no longer take it; the frames go on meanwhile.
  co_await _ledger.KeptOnDisk();
  // The task is kept in a variable because ErrorOf yields only the error; the answer is read from
  // the task afterwards.
  const Task<bool> continued = Ask(true);
  const auto error = co_await ErrorOf(continued);
  if (error) _context.Logger.Error("Failed to show the level's result, error: {0}", Describe(error));
  // The order of the conditions matters: after an error there is no answer to read, and the short
  // circuit skips Result. A popup that failed thus counts as "Continue", so the player still
  // leaves the level.
  co_await _home.LeaveGame(error || continued.Result() || _context.IsClassic());
}

Task<> ResultFlow::ShowLoss() {
  co_await _context.Attempt("try the level again", AskAndRetry());
  // The phase tells whether a new attempt got under way. It is still Ended when the player
  // declined or got no lives, and then the way leads home; otherwise going home would break off
  // the new attempt.
  if (_context.Phase == LevelPhase::Ended) co_await _home.LeaveGame(false);
}

Task<> ResultFlow::AskAndRetry() {
  // The popup shows the lives that are left after the loss.
  co_await BehindLoadingPopup(&_context.Ui, _ledger.Settled());
  if (!co_await Ask(false)) co_return;
  // The offer appears only when no lives are left, and the retry goes ahead if it returns true.
  if (co_await _lives.HasLives() || co_await _lives.ShowNoLivesPopup())
    co_await _context.Mode.LoadLevelAndResetScene();
}

Task<bool> ResultFlow::Ask(bool hasWon) {
  LayoutData data = hasWon ? WinData() : LossData();
  data.HeaderBannerText = LevelHeader(_context.Info.CurrentLevelId, _context.Info.CurrentRound);
  data.LivesEnergy = _context.Energies.GetEnergy(Constants::ENERGY_LIVES);
  data.PopupSkin = _context.Skin();
  // Goals are appended, so on a win they follow the coins and event prizes that WinData has
  // already put in the list.
  for (const GoalResult& goal : _context.Mode.Goals()) data.IconsList.push_back(GoalIcon(goal));
  co_return co_await AskLayoutPopup(
      &_context.Ui, std::move(data),
      hasWon ? AudioName::LevelEndWellDonePopupSfx : AudioName::LevelEndLoseSfx);
}

LayoutData ResultFlow::WinData() const {
  LayoutData data{.BodyHeaderText = "Well Done!",
                  .InfoBoxHeaderText = "You win:",
                  .GreenButtonText = "Continue",
                  .Size = GeneralLayoutPopup::PopupSize::Large};
  if (const int coins = _context.CoinReward(); coins >= 0)
    data.IconsList.push_back(PrizeIcon(LayoutIcon::SpriteType::Coins, coins));
  // Each event gain becomes its own icon, with the event's picture and its count as text.
  for (const auto& [eventId, count, picture] : _events.Gains(true))
    data.IconsList.push_back(PrizeIcon(LayoutIcon::GetEventSpriteType(eventId), count, picture));
  return data;
}

// The number of lives is fixed in the text when this runs, which is why AskAndRetry waits for the
// ledger to settle before it calls Ask.
LayoutData ResultFlow::LossData() const {
  return {.BodyHeaderText = R"(<sprite="PopupAtlas" index=0> Level Failed!)",
          .GreenButtonText = "Try Again",
          .InfoBoxFooterText = {.TopText = fmt::format(R"({0} <sprite="PopupAtlas" index=4> left!)",
                                                       _context.Lives())},
          .InfoBoxFooterInfiniteLivesText = {{.BottomText = kInfiniteLivesFooter}},
          .Size = GeneralLayoutPopup::PopupSize::Medium};
}

}  // namespace Tamsel
