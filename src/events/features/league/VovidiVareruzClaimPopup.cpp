/*
 * Fills the final popup of a league from a snapshot of its state: the player's own rank, found by
 * user id, and the first of the rewards on offer. Where there is no score or no prize, it shows a
 * dash instead.
 */
#include "events/features/league/VovidiVareruzClaimPopup.h"

#include "events/ui/EventsUIManager.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

void VovidiVareruzClaimPopup::Initialize(const EventLeaderboardState& league) {
  Listen(_claimButton->OnClick, [this] { SelectWhenAsked("Claim"); });
  const EventRankingScore* own = league.FindScore(GetSystem<GameServerService>().UserId());
  _rankText->SetText(own ? std::to_string(own->Rank) : "-");
  ShowPrize(league.AvailableRewards.value_or(RewardDefinition()));
}

void VovidiVareruzClaimPopup::ShowPrize(const RewardDefinition& offered) {
  const auto prizes = EventsUIManager::GetRewardsDatas(offered);
  _claimButtonText->SetText(prizes.empty() ? "Close" : "Claim");
  _prizeIcon->GetNode().SetActive(!prizes.empty());
  if (prizes.empty()) return _prizeText->SetText("-");

  const RewardDisplay& prize = prizes.front();
  _prizeIcon->SetSprite(prize.Sprite);
  _prizeIcon->GetNode().SetScale(prize.Size);
  // A count of 5 shows as "5", while a count of 1 or 0 shows the prize's own display text.
  _prizeText->SetText(prize.Count > 1 ? std::to_string(prize.Count) : prize.DisplayText);
}

}  // namespace Tamsel
