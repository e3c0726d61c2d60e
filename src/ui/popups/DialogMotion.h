// How every dialog comes and goes: its "Backdrop" fades and its "Content" scales. What some show beside their
// frame, in a node named "Aside" (an offer's coin counter), fades in and out with them, and out of the way
// while another dialog covers them. A closed dialog's dim stays a moment in its place, for a dialog that
// opens at once to take over.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel {

class DialogMotion : public PartOf {
 public:
  explicit DialogMotion(Component* owner);

  Node& Content() const { return *_content; }
  Node& Backdrop() const { return *_backdrop; }

  /// Invisible and out of the way of touches, at once.
  void Conceal();
  Task<> Open(bool animate, bool showBackdrop);
  Task<> Close(bool animate);
  /// Only the top dialog shows its aside, so that two coin counters never stand one above the other.
  void Cover(bool covered);

 private:
  void HoldBackdrop() const;
  void TakeOverHeldBackdrop() const;

  Component& _dialog;
  Part<Node> _content;
  Part<Node> _backdrop;
  Part<Node> _aside;
  Sequence _motion;
  Tween _asideFade;
};

}  // namespace Tamsel
