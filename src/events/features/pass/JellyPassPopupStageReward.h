// One row of the season pass: the stage's number between its two rewards, and on the last row reached, the
// golden line that parts it from those ahead.
#pragma once

#include "events/features/pass/JellyPassRewardCard.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class JellyPassPopupStageReward : public Component {
 public:
  struct JellyPassPopupStageRewardData {
    /// From 1.
    int StageIndex = 1;
    SubAchievementRecord FreeStage, PremiumStage;
    JellyPassRewardCard::PickCallback AddRewardToClaim;
    /// The row carries the line.
    bool IsFirstLocked = false;
    /// The row gains the line, or loses it, in front of the player.
    bool PlayFirstLockedUnlockAnimation = false;
  };

  /// Once.
  void Initialize(const JellyPassPopupStageRewardData& data);
  /// Slides the line in or out, if the row has that to show.
  Task<> OnShown();

  /// Each claim button lies inside its reward's button, and is lifted with it.
  Button& FreeReward() const { return _free->RewardButton(); }
  Button& FreeClaimButton() const { return _free->ClaimButton(); }
  Button& PremiumReward() const { return _premium->RewardButton(); }
  Button& PremiumClaimButton() const { return _premium->ClaimButton(); }

 private:
  float LineOutside() const;
  float IconOutside() const { return -LineOutside() / 2; }
  Task<> SlideMarkerIn();
  Task<> SlideMarkerOut();

  Part<Rig> _looks{this};
  Part<Label> _stageIndexText{this, "Number"};
  Part<JellyPassRewardCard> _free{this, "FreeReward"};
  Part<JellyPassRewardCard> _premium{this, "PremiumReward"};
  Part<Node> _marker{this, "Marker"};
  Part<Node> _goldenHorizontalSeperator{this, "Marker/Line"};
  Part<Node> _goldenHorizontalSeperatorIcon{this, "Marker/Seal"};
  bool _carriesMarker = false, _replaysMarker = false;
};

}  // namespace Tamsel
