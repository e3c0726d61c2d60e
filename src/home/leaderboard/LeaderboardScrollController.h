// Shows a provider's records in the recycling list on its node. Until the first have come, its "Placeholder"
// stands for them, so that the list never shows as an empty hollow.
#pragma once

#include "home/leaderboard/LeaderboardProvider.h"
#include "ui/lists/RecyclableScrollView.h"

namespace Ostrel {

class LeaderboardScrollController : public Component {
 public:
  /// Loads afresh. A superseded load neither shows nor fails; one that fails keeps the old rows.
  Task<> ShowLeaderboardAsync(std::shared_ptr<LeaderboardProvider> provider);
  /// Whose rows are in the list; null until a load has succeeded.
  const LeaderboardProvider* ShownProvider() const { return _shownProvider.get(); }

 private:
  void HidePlaceholder();

  Part<RecyclableScrollView> _scrollRect{this};
  Part<Node> _placeholder{this, "Placeholder"};
  std::shared_ptr<LeaderboardProvider> _shownProvider;
  int _latestLoad = 0;
};

}  // namespace Ostrel
