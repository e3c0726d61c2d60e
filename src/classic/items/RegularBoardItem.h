// The base of blocks and stars: the items that complete lines and charge covers.
#pragma once

#include "classic/items/NudgingBoardItem.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {

class RegularBoardItem : public NudgingBoardItem {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { _normalSprite = _image->GetSprite(); }
  void ShowHighlighted(bool highlighted) override;

  /// Queues the burst and the particle for the covers at once; then waits, cracks and swells.
  Task<> Break(BoardItemCollectingData data);

  Part<Image> _image{this, "Picture"};

 private:
  Part<Node> _crack{this, "Crack"};
  const Sprite* _normalSprite = nullptr;
  const Sprite* _highlightedSprite = nullptr;
};

}  // namespace Tamsel::Classic
