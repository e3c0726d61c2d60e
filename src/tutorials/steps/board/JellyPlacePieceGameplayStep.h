// Has the player drop the piece in hand into one column, the attribute `column`.
#pragma once

#include "tutorials/pointers/JellyTutorialPointer.h"
#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

namespace Tamsel {

/// It ends when the move that it asked for has settled.
class JellyPlacePieceGameplayStep : public JellyGameplayTutorialBaseStep {
 protected:
  void Configure(const Attributes& attributes) override;
  Task<> ShowInLevel(bool animate) override;

 private:
  void ShowHint();
  void OnGamePiecePlaced();

  Part<JellyTutorialPointer> _pointer{this};
  Part<Node> _callout{this, "Callout"};
  int _targetColumnIndex = 0;
};

}  // namespace Tamsel
