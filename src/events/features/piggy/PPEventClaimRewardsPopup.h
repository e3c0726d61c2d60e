// Lets the player break one piggy after the other and take what was inside. It answers true after the last.
#pragma once

#include "events/ui/rewards/BCERewardAnimation.h"
#include "platform/engine/effects/EffectGraph.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Button.h"
#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

class PPEventClaimRewardsPopup : public AbstractPopup<bool> {
 public:
  /// One piggy and its contents.
  struct Batch {
    int Kind = 0;
    std::vector<BCERewardAnimation::RewardData> Rewards;
  };

  /// With at least one batch.
  void Initialize(std::vector<Batch> batches) { _rewardsData = std::move(batches); }

  /// Ends when the first piggy stands.
  Task<> Open(bool animate) override;
  Task<> Close(bool animate, PopupCloseReason reason) override;

 protected:
  void OnCreate() override;

 private:
  Task<> FadeTo(float alpha, bool animate);
  Task<> AnswerAfterLastBatch();
  Task<> ClaimBatches();
  Task<> ShowPiggy(int kind);
  Task<> ToggleShowPopupContent(bool show);
  Task<> BreakAndClaim(std::vector<BCERewardAnimation::RewardData> rewards);
  Task<> PlayBreakingAnimation();

  Part<Node> _background{this, "Background"};
  Part<Button> _breakButton{this, "Action"};
  Part<Label> _breakButtonText{this, "Action/Label"};
  Part<Node> _piggyHolder{this, "PiggyHolder"};
  /// It has a skin for each kind of piggy.
  Part<Rig> _hammerAnimation{this, "Smash"};
  Part<EffectGraph> _piggyGlowParticles{this, "Glow"};
  Part<EffectGraph> _piggyBreakParticles{this, "Burst"};
  Part<EffectGraph> _piggyBreakPiecesParticles{this, "Pieces"};
  Part<BCERewardAnimation> _rewardAnimation{this};
  std::vector<Batch> _rewardsData;
  Task<> _breaking;
};

}  // namespace Tamsel
