// Base of the popups that show the league's table (events/league/TablePopup).
#pragma once

#include "home/leaderboard/LeaderboardScrollController.h"
#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

class LeagueTablePopup : public AbstractPopup<std::string> {
 public:
  /// Ends when the table has loaded, and fails when it cannot.
  Task<> Open(bool animate) override;
  Task<> Close(bool animate, PopupCloseReason reason) override;

 private:
  Part<LeaderboardScrollController> _leaderboardController{this};
  Part<Node> _loading{this, "Loading"};
};

}  // namespace Tamsel
