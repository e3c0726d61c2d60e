// A mailbox, which stays on the board and sends a letter for each hit until the common stock has run out.
#pragma once

#include "classic/items/NudgingBoardItem.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel::Classic {

class MailBoardItem : public NudgingBoardItem {
 public:
  bool IsReadyForCollection(int /*hits*/) const override { return false; }

 protected:
  void OnInitialize() override;
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  Task<> SendLetter(BoardItemCollectingData data);

  Part<Rig> _animation{this, "Content"};
  Part<Rig> _door{this, "Door"};
};

}  // namespace Tamsel::Classic
