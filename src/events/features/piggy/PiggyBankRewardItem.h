// One reward in a piggy's bubble, and the plus sign that joins it to the next.
#pragma once

#include "events/ui/rewards/EventRewards.h"

namespace Tamsel {

class PiggyBankRewardItem : public Component {
 public:
  void Initialize(const EventRewards::Look& look, bool showPlus) {
    _reward->SetRewardIcon(look).Detach();
    _plusIcon->SetActive(showPlus);
  }

 private:
  Part<EventRewards> _reward{this};
  Part<Node> _plusIcon{this, "Plus"};
};

}  // namespace Tamsel
