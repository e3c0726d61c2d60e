// The base of the one-cell items that swell and lean away from the dragged piece when it would complete their
// line.
#pragma once

#include "classic/items/BoardItem.h"
#include "classic/items/IHighlightableBoardItem.h"

namespace Tamsel::Classic {

class NudgingBoardItem : public BoardItem, public IHighlightableBoardItem {
 public:
  void ToggleHighlight(const CellHighlightData& data) override;
  void OnBoardItemPlaced() override;

 protected:
  static constexpr float kSwellSeconds = 0.3f;

  void Configure(const Attributes& attributes) override;
  /// For a kind that also changes its look.
  virtual void ShowHighlighted(bool /*highlighted*/) {}

  /// Puts the item back at rest; with `smoothen` it glides there.
  void KillHighlightTweens(bool smoothen = false);

 private:
  Vec2 _defaultAnchoredPosition{0};
  Tween _scaleTween, _moveTween;
  bool _glidesBack = true;
};

}  // namespace Tamsel::Classic
