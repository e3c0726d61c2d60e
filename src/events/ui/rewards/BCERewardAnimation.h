// Shows rewards being won, alone or in a grid, and then sends them to their widgets (events/RewardAnimation).
#pragma once

#include "events/ui/rewards/RevealedReward.h"
#include "events/ui/rewards/TextEffect.h"

namespace Tamsel {

/// Each reveal is followed by its claim.
class BCERewardAnimation : public Component {
 public:
  using RewardData = RevealedReward::Data;

  /// One entry for each thing that `reward` holds, with its count.
  static std::vector<RewardData> DataOf(const GrantedReward& reward);
  /// Where cell `index` of a grid of `count` lies.
  static Vec2 CellPosition(int index, int count);

  Task<> PlayRewardClaim(RewardData data, bool isDouble, bool showRewardText);
  Task<> ClaimSingleReward();
  Task<> PlayMultiple(std::vector<RewardData> rewards, bool isDouble, bool showRewardText);
  Task<> ClaimMultipleRewards();
  /// One reward alone, or several in a grid, which has no title.
  Task<> PlayRewards(std::vector<RewardData> rewards, bool showTitleForOne);
  Task<> ClaimRewards() { return _icons.size() > 1 ? ClaimMultipleRewards() : ClaimSingleReward(); }
  /// Reveals one counted icon and sends it home, without a tap in between.
  Task<> PlayBlockAnimation(RewardData rewardData, bool isDouble);
  /// A flourish of the icon on show, or of a gift when there is none.
  Task<> PlayNewReward();

  /// Between a reveal and its claim.
  bool IsShowingRewards() const { return !_icons.empty(); }

 private:
  void BeginReveal(bool showRewardText, float gridScale);
  RevealedReward& AddIcon();
  Task<> SendIconsHome(float flightDelay, float fadeShare, float titleDelay);

  Part<Node> _textContainer{this, "TextContainer"};
  Part<TextEffect> _textEffect{this};
  Part<Node> _grid{this, "Icons"};
  std::vector<Handle<RevealedReward>> _icons;
};

}  // namespace Tamsel
