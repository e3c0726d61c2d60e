// The end of a league: the final rank, its prize and the table. It answers "Claim", with or without a prize.
#pragma once

#include "events/features/league/LeagueTablePopup.h"
#include "platform/backend/records/EventLeaderboardState.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class VovidiVareruzClaimPopup : public LeagueTablePopup {
 public:
  void Initialize(const EventLeaderboardState& league);

 private:
  void ShowPrize(const RewardDefinition& offered);

  Part<Button> _claimButton{this, "Claim"};
  Part<Label> _claimButtonText{this, "Claim/Label"};
  Part<Label> _rankText{this, "FinalRank"};
  Part<Label> _prizeText{this, "PrizeText"};
  Part<Image> _prizeIcon{this, "PrizeIcon"};
};

}  // namespace Tamsel
