// Explains the collection event, with the current stage's progress and reward.
#pragma once

#include "events/features/collection/StageProgress.h"
#include "events/ui/popups/AbstractEventInfoPopup.h"

namespace Tamsel {

class ZizazAvaruEventInfoPopup : public AbstractEventInfoPopup {
 protected:
  void SetUpProgressBar() override { _progress.Show(_data.EventAchievement, _data.CurrentStage); }

 private:
  StageProgress _progress{this};
};

}  // namespace Tamsel
