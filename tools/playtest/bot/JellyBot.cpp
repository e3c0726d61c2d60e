/*
 * Tries each column that takes the piece on a copy of the board and keeps the cheapest. A column's
 * cost is the position after the drop plus a random lapse, which makes the bot fallible. The
 * generator moves on with each column tried, so a choice depends on the seed and on all earlier
 * calls.
 */
#include "playtest/bot/JellyBot.h"

#include "board/rules/moves/BoardRules.h"
#include "playtest/bot/PositionCost.h"

namespace Tamsel {

namespace {
/// The rules foresee every cascade, which no person does: the longer a chain, the likelier it is overlooked.
constexpr float kOverlookChancePerWave = 0.12f;
// The three sizes are ranked: doubt only reorders columns less than half a unit apart, an
// overlooked column loses to ordinary ones, and an overflow is worse than both.
constexpr float kOverlookCost = 1e3f;
constexpr float kDoubtCost = 0.5f;
constexpr float kOverflowCost = 1e6f;

float WavesOf(const MoveReport& report) {
  const auto isWave = [](const BoardStep& step) { return std::holds_alternative<CollectStep>(step); };
  return static_cast<float>(std::ranges::count_if(report.Steps, isWave));
}

float CostOfDrop(BoardState board, const BoardItemContainerState& piece, JellyLevelTarget goals, int column,
                 RandomSource& random) {
  const MoveReport report = BoardRules::Drop(board, piece, column);
  report.Collected.ForEach([&](JellyTargetTypes type, int count) { goals.Collect(type, count); });
  // Three waves give a chance of 0.36 to overlook the column.
  const bool overlooked = random.Value() < kOverlookChancePerWave * WavesOf(report);
  const float lapse = random.Range(0.f, kDoubtCost) + (overlooked ? kOverlookCost : 0);
  // A winning drop skips the position's cost and costs below 0.5, unless it is overlooked and
  // costs 1000 more.
  if (goals.AreAllCompleted()) return lapse;
  return lapse + PositionCost(board, goals) + (report.Overflowed ? kOverflowCost : 0);
}
}  // namespace

std::optional<int> JellyBot::ChooseColumn(const BoardState& board, const BoardItemContainerState& piece,
                                          const JellyLevelTarget& goals, bool allowOutOfBoardPlacing) {
  std::optional<int> best;
  float bestCost = 0;
  for (int column = 0; column < board.Width(); ++column) {
    if (!BoardRules::CanDrop(board, piece, column, allowOutOfBoardPlacing)) continue;
    const float cost = CostOfDrop(board, piece, goals, column, _random);
    // On equal cost the column further left stays.
    if (best && cost >= bestCost) continue;
    best = column;
    bestCost = cost;
  }
  return best;
}

}  // namespace Tamsel
