// The base of curtains and drills, which lie over cells until enough cleared blocks have flown into them.
#pragma once

#include "classic/items/BoardItem.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel::Classic {

/// Each arriving block is one collection that takes one hit.
class CoverBoardItem : public BoardItem {
 public:
  /// Covers with a lower order are charged first.
  int CollectionOrder() const { return Token().CollectionOrder; }
  /// The world position that the blocks fly to.
  Vec2 ChargeTarget() const { return _targetText->GetNode().WorldPosition(); }

  /// The hits for which no block is on its way yet.
  int HitsToCharge() const { return Data().HitsLeft - _incomingHits; }
  /// Books blocks that have set off, so that a pass that overlaps this one charges only the rest.
  void ExpectHits(int hits) { _incomingHits += hits; }

  bool IsReadyForCollection(int hits) const override { return HitsToCharge() <= hits; }

 protected:
  void OnInitialize() override { ShowCount(); }
  /// True for the one hit that empties the cover.
  bool TakeHit();

  Part<Rig> _rig{this};

 private:
  void ShowCount();

  Part<Label> _targetText{this, "Count"};
  int _incomingHits = 0;
};

}  // namespace Tamsel::Classic
