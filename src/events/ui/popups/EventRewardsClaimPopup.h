// Hands rewards to the player, or shows a chest. It answers "Ok" to a tap; closing it sends the rewards home
// or opens the chest. It can be initialised and shown again, and its owner destroys it.
#pragma once

#include "events/ui/rewards/BCERewardAnimation.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Button.h"
#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

class EventRewardsClaimPopup : public AbstractPopup<std::string> {
 public:
  /// For a chest, `data` holds one entry with its `ChestId`.
  void Initialize(std::vector<BCERewardAnimation::RewardData> data, bool showChestAnimation);

  Task<> Open(bool animate) override;
  /// Closed for an exception, a chest stays shut.
  Task<> Close(bool animate, PopupCloseReason reason) override;

 protected:
  void OnCreate() override;

 private:
  void FadeTo(float alpha, bool animate);
  Task<> PlayClosedChestAnimation();
  Task<> PlayOpenChestAnimation();
  void HideChest();

  Part<Button> _backdropButton{this, "Backdrop"};
  Part<Label> _tapText{this, "TapText"};
  Part<Node> _prompt{this, "Prompt"};
  Part<BCERewardAnimation> _rewardAnimation{this};
  Part<Node> _chestAnim{this, "ChestAnim"};
  Part<Rig> _chest{this, "Chest"};
  std::vector<BCERewardAnimation::RewardData> _rewardData;
  bool _showChestAnimation = false;
  Tween _fade;
};

}  // namespace Tamsel
