// The panel of a level's goals, as far as both board modes agree.
#pragma once

#include <map>

#include "board/level/BaseLevelTarget.h"
#include "play/screen/SlidingWidget.h"
#include "play/screen/goals/TargetGoalItem.h"

namespace Tamsel {

/// Needs the parts of the template "play/TargetsCard". `Kind` is a mode's enumeration of goals, with a
/// function `GoalIconSprite(Kind)` beside it.
class BaseLevelTargets : public SlidingWidget {
 public:
  void Initialize() { _headerText->SetText("TARGET"); }

  template <class Kind>
  void CreateLevelTargetGoal(const BaseLevelTarget<Kind>& targets) {
    for (const auto& target : targets.Targets) {
      AddGoal(static_cast<int>(target.Type), ToString(target.Type), GoalIconSprite(target.Type),
              target.Amount);
    }
  }
  template <class Kind>
  void RefreshLevelTargetGoals(const BaseLevelTarget<Kind>& targets) {
    for (const auto& target : targets.Targets) {
      _goals.at(static_cast<int>(target.Type))->SetCount(target.Amount);
    }
  }
  /// Null when the level has no such goal.
  template <class Kind>
  TargetGoalItem* GetTargetGoalItem(Kind type) const {
    const auto found = _goals.find(static_cast<int>(type));
    return found == _goals.end() ? nullptr : found->second.Get();
  }
  /// Removes the goals, and the reward if it is showing.
  void ClearLevelTargets();

  /// Takes styles of the theme.
  void SetTextSkin(std::string_view headerStyle, std::string_view goalItemStyle);

  /// Shows the level's coins where the goals were.
  Task<> ShowRewardOnTargets(int baseCoinReward);
  /// Counts the shown reward up, after a pause.
  void AnimateCoinCount(int rewardFromBlocks);
  /// Where coins fly to, once the reward is showing.
  Node& CoinTarget() const { return _coinReward->At("Coin"); }

 protected:
  BaseLevelTargets() : SlidingWidget({0, 500}) {}

 private:
  void AddGoal(int kind, std::string_view typeName, std::string_view iconSprite, int amount);
  /// Shrinks the goals when there are more than the card has room for.
  void FitGoals();

  Part<Node> _targetGoalHolder{this, "Goals"};
  Part<Label> _headerText{this, "Targets/Heading"};
  std::map<int, Handle<TargetGoalItem>> _goals;
  Handle<Node> _coinReward;
  int _shownCoins = 0;
};

}  // namespace Tamsel
