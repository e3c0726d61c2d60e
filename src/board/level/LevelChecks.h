// The checks that the levels of both board modes go through. Each throws a `DataError` that names the field.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "board/level/BaseLevelTarget.h"
#include "board/level/BoardData.h"
#include "board/level/LevelReward.h"
#include "board/level/Weighted.h"

namespace Tamsel {

/// Far above any real level, and low enough that no sum or product of them overflows.
inline constexpr int kMaxLevelAmount = 1'000'000;
inline constexpr int kMaxLevelMoves = 100'000;

[[noreturn]] void RefuseLevel(std::string_view field, std::string_view reason);

/// The path of the entry that holds the cell `at`.
std::string CellField(const BoardData& data, Vec2Int at);

void CheckRange(std::string_view field, int value, int min, int max);
void CheckRewards(const std::map<std::string, LevelReward>& rewards);

/// A level is won once every goal is met, so it must list one. A goal of 0 is met from the start.
template <class Kind>
void CheckGoals(std::string_view field, const BaseLevelTarget<Kind>& goals) {
  if (goals.Targets.empty()) RefuseLevel(field, "needs a goal");
  for (const auto& goal : goals.Targets)
    CheckRange(std::string(field) + ".amount", goal.Amount, 0, kMaxLevelAmount);
}

/// Gives how many entries can be drawn.
template <class T>
int CheckWeights(std::string_view field, const std::vector<Weighted<T>>& entries) {
  std::set<T> seen;
  int drawable = 0;
  for (const auto& [value, weight] : entries) {
    CheckRange(field, weight, 0, kMaxLevelAmount);
    if (!seen.insert(value).second) RefuseLevel(field, "lists an entry twice");
    if (weight > 0) ++drawable;
  }
  if (drawable == 0) RefuseLevel(field, "needs a weight above 0");
  return drawable;
}

}  // namespace Tamsel
