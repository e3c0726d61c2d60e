/*
 * Loads the league's table into the popup as it opens, and destroys the popup's node at once as it
 * closes, without an animation.
 */
#include "events/features/league/LeagueTablePopup.h"

#include "core/LiveEventId.h"
#include "events/features/league/EventLeaderboardsProvider.h"

namespace Tamsel {

Task<> LeagueTablePopup::Open(bool) {
  const LeaderboardProvider::Settings table{.LeaderboardId = NameOf(LiveEventId::league_event),
                                            .RowTemplate = "events/league/PlayerRow"};
  co_await _leaderboardController->ShowLeaderboardAsync(std::make_shared<EventLeaderboardsProvider>(table));
  // The popup may have been closed while the table was loading, and its parts are gone with its
  // node.
  if (IsAlive()) _loading->SetActive(false);
}

Task<> LeagueTablePopup::Close(bool, PopupCloseReason) {
  GetNode().Destroy();
  return {};
}

}  // namespace Tamsel
