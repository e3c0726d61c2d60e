// Explains the piggy-bank event with one bar over all of its stages, and a marker for each piggy still ahead.
#pragma once

#include "events/features/piggy/PiggyRewardsBubble.h"
#include "events/ui/popups/AbstractEventInfoPopup.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

class PiggyPartyEventInfoPopup : public AbstractEventInfoPopup {
 public:
  Task<> Open(bool animate) override;

 protected:
  void SetUpTextsAndButtons() override;
  void SetUpProgressBar() override;

 private:
  /// `place` runs from 0 to 1 along the bar.
  void AddMarker(const SubAchievementRecord& stage, float place, int64_t hammersMissing);
  Task<> AnimateProgressBar();

  Part<Image> _fill{this, "Fill"};
  Part<Image> _currentPiggy{this, "CurrentPiggy"};
  Part<Node> _stageIconsHolder{this, "Markers"};
  Part<PiggyRewardsBubble> _infoBubble{this};
  float _progressBarUpdatedValue = 0;
};

}  // namespace Tamsel
