// Base of the two full-screen ceremonies of the race, its start and its end (events/quest/Ceremony). They go
// on by taps anywhere, and answer true.
#pragma once

#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

class QuestCeremonyPopup : public AbstractPopup<bool> {
 public:
  /// Ends with the entrance, which takes no taps.
  Task<> Open(bool animate) override;
  Task<> Close(bool animate, PopupCloseReason reason) override;

 protected:
  void OnCreate() override;

  virtual Task<> PlayEntrance() = 0;
  /// Whatever follows the entrance; the popup answers when it ends.
  virtual Task<> PlayTaps() { return TapToContinue(); }

  /// The title, the prize and `last` spring up one after the other.
  Sequence GrowIn(Node& last, float seconds);
  /// Blinks the hint until the player taps.
  Task<> TapToContinue();

 private:
  Task<> AnswerAfterTaps();

  Part<Node> _content{this, "Content"};
  Part<Node> _backdrop{this, "Backdrop"};
  Part<Node> _title{this, "TitlePicture"};
  Part<Node> _prize{this, "PrizePicture"};
  Part<Button> _tapToContinueButton{this, "TapToContinue"};
  Part<Node> _tapToContinueText{this, "TapHint"};
};

}  // namespace Tamsel
