/*
 * Holds how each reward id looks and turns granted or offered rewards into lists ready to show.
 * Configure fills the table, and BindTargets then matches the target names read there with the
 * widgets on a screen, so it has to come later. Describe copies table entries and adds the text
 * and count of the reward at hand. The durations of items come from the codex, so their texts stay
 * empty until SetCodex has supplied it.
 */
#include "events/ui/rewards/RewardDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/Constants.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// Picks the largest unit that fits at least once and does not round: 5400 seconds give "1.5h",
// 86400 give "1d". The unit is a single letter at the end, which InfoText relies on when it splits
// the text.
std::string DurationText(double seconds) {
  if (seconds >= kDay) return fmt::format("{}d", seconds / kDay);
  if (seconds >= kHour) return fmt::format("{}h", seconds / kHour);
  return fmt::format("{}m", seconds / kMinute);
}

RewardDisplay ReadDisplay(const Attributes& entry) {
  // Without a "small" picture, the normal one serves for small cells too.
  RewardDisplay display{.Name = entry.RequiredText("name"),
                        .Sprite = entry.GetSprite("sprite"),
                        .LowQualitySprite = entry.GetSprite(entry.Has("small") ? "small" : "sprite"),
                        .Description = entry.RequiredText("description"),
                        .Size = entry.Number("size", 1),
                        .Position = entry.Vector("at")};
  for (const Attributes& content : entry.Children("content")) {
    display.InventoryRewardContent.push_back(content.GetSprite("sprite"));
  }
  return display;
}

}  // namespace

std::string RewardDisplay::InfoText() const {
  // A text that ends in a digit is an amount, not a duration, so the description stays as it is.
  // The cast matters because isdigit is undefined for negative char values.
  if (DisplayText.empty() || std::isdigit(static_cast<unsigned char>(DisplayText.back()))) return Description;
  // "30m" is split into "30" for the number and "m" for the unit.
  const std::string withNumber =
      ReplaceAll(Description, "{0}", DisplayText.substr(0, DisplayText.size() - 1));
  return ReplaceAll(withNumber, "{unit}", DisplayText.substr(DisplayText.size() - 1));
}

RewardDisplayTable& RewardDisplayTable::Current() {
  auto* table = FindOnStage<RewardDisplayTable>(Search::IncludeInactive);
  if (!table) throw InvalidOperationError("There is no reward display table on the stage.");
  return *table;
}

void RewardDisplayTable::Configure(const Attributes& attributes) {
  for (const Attributes& entry : attributes.Children("reward")) {
    const RewardDisplay display = ReadDisplay(entry);
    // A second entry would silently replace the first, so a repeated name fails the loading
    // instead.
    if (_rewardsData.Contains(display.Name)) entry.Fail("This reward is listed twice.");
    _rewardsData[display.Name] = display;
    _targetNames[display.Name] = entry.RequiredText("target");
  }
}

void RewardDisplayTable::BindTargets(const Node& screen) {
  for (auto* widget : screen.FindAllInChildren<AbstractHomeScreenUiElement>(Search::IncludeInactive)) {
    // Goes through all the names without stopping at a match, since several rewards may fly to the
    // same widget. A reward whose widget is not found keeps its target as it was.
    for (const auto& [id, target] : _targetNames) {
      if (target == widget->GetNode().Name()) _rewardsData[id].TargetUiElement = widget;
    }
  }
}

std::vector<RewardDisplay> RewardDisplayTable::Describe(const GrantedReward& reward) const {
  std::vector<RewardDisplay> displays;
  const auto add = [&](const std::string& id, std::string text, int64_t count = 0) {
    // Works on a copy, so the text and count of one reward never get into the shared table.
    RewardDisplay& display = displays.emplace_back(At(id));
    display.DisplayText = std::move(text);
    display.Count = static_cast<int>(count);
  };
  for (const auto& [id, amount] : reward.Currencies) add(id, std::to_string(amount));
  for (const auto& modifier : reward.EnergyModifiers) {
    add(modifier.Id, DurationText(static_cast<double>(modifier.DurationSec)));
  }
  // Only items pass a count; currencies and energy modifiers keep 0 and carry their amount in the
  // text.
  for (const auto& [id, count] : reward.Items) add(id, GetRewardModifierDisplayText(id), count);
  return displays;
}

std::vector<RewardDisplay> RewardDisplayTable::Describe(const RewardDefinition& availableRewards) const {
  const RewardContents& offered = availableRewards.Guaranteed;
  // Builds a grant out of the minimums and passes it to the other overload, so offers and grants
  // share one order and one way of writing texts. Only the guaranteed part is read.
  GrantedReward least;
  for (const auto& [id, amount] : offered.Currencies) least.Currencies[id] = amount.Min;
  for (const auto& [id, count] : offered.Items) least.Items[id] = count.Min;
  for (const auto& modifier : offered.EnergyModifiers) {
    least.EnergyModifiers.push_back({modifier.Id, modifier.Operator, modifier.DurationSec.Min});
  }
  return Describe(least);
}

std::string RewardDisplayTable::GetRewardModifierDisplayText(const std::string& rewardItemId) const {
  const auto item = std::ranges::find(_inventoryItemsCodex, rewardItemId, &InventoryItemRecord::Id);
  if (item == _inventoryItemsCodex.end() || item->Category != Constants::BLOCK_MODIFIER_ITEM_CATEGORY)
    return {};
  const double* seconds = item->NumericProperties.Find("duration_sec");
  // Always in minutes, unlike DurationText: 7200 seconds give "120m" here, not "2h". An item
  // without the property gets an empty text.
  return seconds ? fmt::format("{}m", *seconds / kMinute) : "";
}

}  // namespace Tamsel
