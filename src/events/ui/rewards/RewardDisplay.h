// How one reward is shown, and the table of all reward ids.
#pragma once

#include "home/widgets/AbstractHomeScreenUiElement.h"
#include "platform/backend/records/InventoryItemRecord.h"
#include "platform/backend/records/Rewards.h"

namespace Tamsel {

inline bool IsChestId(const std::string& id) { return id.starts_with("chest"); }

struct RewardDisplay {
  /// The id of a currency, an item or an energy.
  std::string Name;
  const Ostrel::Sprite* Sprite = nullptr;
  /// For small cells.
  const Ostrel::Sprite* LowQualitySprite = nullptr;
  /// The widget that its icon flies to.
  Handle<AbstractHomeScreenUiElement> TargetUiElement;
  /// May hold "{0}" for the number of a duration, and "{unit}" for its letter.
  std::string Description;
  /// The icon's scale, and its offset in a cell.
  float Size = 1;
  Vec2 Position{0};
  /// The icons of what a chest holds.
  std::vector<const Ostrel::Sprite*> InventoryRewardContent;
  /// The amount of a currency, or a duration such as "30m".
  std::string DisplayText;
  /// Of an item.
  int Count = 0;

  bool IsChest() const { return IsChestId(Name); }
  /// The picture for a cell of a list.
  const Ostrel::Sprite* CellSprite() const {
    return Name.find("booster") != std::string::npos ? LowQualitySprite : Sprite;
  }
  /// The description, with the duration filled in.
  std::string InfoText() const;
};

/// Reads its <reward> elements. Lists come as currencies, energy modifiers, items; an unknown id throws.
class RewardDisplayTable : public Component {
 public:
  /// The one on the home screen.
  static RewardDisplayTable& Current();

  /// Ties each reward to the widget below `screen` that it names as its target.
  void BindTargets(const Node& screen);
  /// The definitions of the items, which give the modifiers their durations.
  bool HasCodex() const { return !_inventoryItemsCodex.empty(); }
  void SetCodex(std::vector<InventoryItemRecord> codex) { _inventoryItemsCodex = std::move(codex); }

  const RewardDisplay& At(const std::string& id) const { return _rewardsData.At(id); }
  std::vector<RewardDisplay> Describe(const GrantedReward& reward) const;
  /// With the least of each amount.
  std::vector<RewardDisplay> Describe(const RewardDefinition& availableRewards) const;
  /// "30m" for a block modifier; empty for any other item.
  std::string GetRewardModifierDisplayText(const std::string& rewardItemId) const;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  IdMap<RewardDisplay> _rewardsData;
  IdMap<std::string> _targetNames;
  std::vector<InventoryItemRecord> _inventoryItemsCodex;
};

}  // namespace Tamsel
