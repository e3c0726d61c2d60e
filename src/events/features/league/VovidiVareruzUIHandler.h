// The league on the home screen: its button and countdown, the crowns of a won level, and the final claim.
#pragma once

#include "events/model/league/AbstractLeaderboardEvent.h"
#include "events/ui/handlers/AbstractEventUIHandler.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class VovidiVareruzUIHandler : public AbstractEventUIHandler {
 public:
  LiveEventId EventId() const override { return LiveEventId::league_event; }
  void Initialize() override;
  Task<> OnShown(std::shared_ptr<IEventProgression> progression) override;
  /// The claim when there is one to make, else the table. While either is open, it only waits for that.
  Task<> ShowEventPopup(bool play) override;
  void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime);

 private:
  bool IsClaimable() const { return _vovidiVareruz->EventState() == LeaderboardEventState::Claimable; }
  /// A claim that comes up in the background waits for the popups that the player has open.
  Task<> OnLeagueChanged();
  Task<> SetEventIconState(std::shared_ptr<IEventProgression> progression);
  Task<> RunPopups();
  Task<> ShowTable();
  Task<> ShowClaim();

  Part<Label> _timerText{this, "Time"};
  AbstractLeaderboardEvent* _vovidiVareruz = nullptr;
  Task<> _popups;
};

}  // namespace Tamsel
