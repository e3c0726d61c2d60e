// The speech bubble that tells what a piggy holds and how far off it is.
#pragma once

#include "platform/backend/records/Rewards.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/LayoutGroup.h"

namespace Tamsel {

class PiggyRewardsBubble : public Component {
 public:
  /// Points at `marker` for a few seconds, in place of whatever it was showing.
  void Show(int64_t hammersMissing, const RewardContents& rewards, const Node& marker);

 private:
  void PointAt(const Node& marker);
  void ShowStageRewards(const RewardContents& rewards);

  Part<Label> _text{this, "Text"};
  Part<Node> _tail{this, "Tail"};
  Part<Grid> _rewardContent{this, "Rewards"};
  Sequence _showing;
};

}  // namespace Tamsel
