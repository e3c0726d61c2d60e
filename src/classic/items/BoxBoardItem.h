// A box, which loses one of its reinforcements with each hit and breaks with the last.
#pragma once

#include "classic/items/NudgingBoardItem.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {

class BoxBoardItem : public NudgingBoardItem {
 protected:
  void OnInitialize() override;
  void ShowHighlighted(bool highlighted) override;
  Task<> PerformCollection(BoardItemCollectingData data) override;

 private:
  Task<> LoseStages(BoardItemCollectingData data);
  Task<> Break(BoardItemCollectingData data);
  void ShowStages();

  Part<Image> _image{this, "Picture"};
  Part<Node> _stages{this, "Stages"};
};

}  // namespace Tamsel::Classic
