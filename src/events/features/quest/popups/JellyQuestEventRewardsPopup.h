// The end of a race: it shows who shares the prize, and then, tap by tap, hands the player's share over.
#pragma once

#include "events/features/quest/popups/JellyQuestEventRewardPopupAvatar.h"
#include "events/features/quest/popups/QuestCeremonyPopup.h"
#include "events/model/quest/EnrollmentStatus.h"
#include "events/ui/rewards/BCERewardAnimation.h"

namespace Tamsel {

class JellyQuestEventRewardsPopup : public QuestCeremonyPopup {
 public:
  void Initialize(std::vector<BCERewardAnimation::RewardData> rewardsList,
                  const std::vector<PlayerStatus>& playersStatusList);
  Task<> Close(bool animate, PopupCloseReason reason) override;

 protected:
  Task<> PlayEntrance() override;
  Task<> PlayTaps() override;

 private:
  Part<JellyQuestEventRewardPopupAvatar> _selfPlayer{this, "Self"};
  Part<Node> _playersHolder{this, "Players"};
  Part<Label> _yourSharingText{this, "Sharing"};
  Part<Label> _youWinText{this, "YouWin"};
  Part<BCERewardAnimation> _rewardAnimation{this};
  std::vector<Handle<JellyQuestEventRewardPopupAvatar>> _playersAvatars;
  std::vector<BCERewardAnimation::RewardData> _rewardDatas;
};

}  // namespace Tamsel
