/*
 * Fills the bubble with the missing hammers and a grid of reward cells, points it at a marker and
 * pops it up. The rewards are first turned into plain looks of a sprite and a text, coins first,
 * then lives, then items. One bubble serves all markers, so each call ends the running animation
 * and rebuilds the grid.
 */
#include "events/features/piggy/PiggyRewardsBubble.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Constants.h"
#include "events/features/piggy/PiggyBankRewardItem.h"
#include "events/ui/rewards/RewardInfoBubble.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {

std::vector<EventRewards::Look> CellsOf(const RewardContents& rewards) {
  constexpr char kLives[] = "lives";
  constexpr int64_t kSecondsPerMinute = 60;
  const auto spriteOf = [](const std::string& id) {
    return RewardDisplayTable::Current().At(id).LowQualitySprite;
  };

  std::vector<EventRewards::Look> cells;
  if (!rewards.Currencies.empty()) {
    cells.push_back(
        {spriteOf(Constants::CURRENCIES_COINS), std::to_string(rewards.Currencies.begin()->second.Min)});
  }
  const auto lives = std::ranges::find(rewards.EnergyModifiers, kLives, &RewardEnergyModifier::Id);
  if (lives != rewards.EnergyModifiers.end()) {
    // Whole minutes only: 1800 seconds read "30m", and 1830 do too.
    cells.push_back({spriteOf(kLives), fmt::format("{}m", lives->DurationSec.Min / kSecondsPerMinute)});
  }
  for (const auto& [id, amount] : rewards.Items) cells.push_back({spriteOf(id), ""});
  return cells;
}

}  // namespace

void PiggyRewardsBubble::Show(int64_t hammersMissing, const RewardContents& rewards, const Node& marker) {
  constexpr float kScaleSeconds = 0.35f;
  // The earlier animation must end first, or it would go on driving the same node as the new one.
  _showing.Kill();
  _text->SetText(fmt::format("Collect {0} more hammer(s) for these rewards!", hammersMissing));
  PointAt(marker);
  ShowStageRewards(rewards);
  _showing = PopUpForReading(*this, GetNode(), kScaleSeconds);
}

/// The bubble stays inside its parent, and the tail goes the rest of the way.
void PiggyRewardsBubble::PointAt(const Node& marker) {
  Node& bubble = GetNode();
  const float markerX = bubble.Parent()->ToLocal(marker.WorldPosition()).x;
  // How far the bubble may move from the middle. In a parent 600 wide, a bubble of 400 may move
  // 100, so for a marker at 250 it stops at 100 and the tail sits at 150. A bubble wider than its
  // parent gets 0 and stays in the middle.
  const float reach = std::max(0.f, bubble.Parent()->Size().x - bubble.Size().x) / 2;
  const float x = std::clamp(markerX, -reach, reach);
  bubble.SetLocalPosition({x, bubble.LocalPosition().y});
  _tail->SetPosition({markerX - x, _tail->Position().y});
}

void PiggyRewardsBubble::ShowStageRewards(const RewardContents& rewards) {
  Node& grid = _rewardContent->GetNode();
  grid.DestroyChildren();
  const auto cells = CellsOf(rewards);
  for (int i = 0; i < std::ssize(cells); ++i) {
    // No plus follows the last cell or the end of a row. With four cells in three columns, only
    // the first two have one.
    const bool endsRow = i + 1 == std::ssize(cells) || (i + 1) % _rewardContent->Columns() == 0;
    grid.Instantiate<PiggyBankRewardItem>("events/piggy/RewardItem").Initialize(cells[i], !endsRow);
  }
}

}  // namespace Tamsel
