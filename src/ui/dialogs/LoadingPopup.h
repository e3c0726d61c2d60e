// Blocks the screen while its owner works. It never answers: the owner closes it.
#pragma once

#include "ui/dialogs/LoadingAnimations.h"
#include "ui/popups/AbstractPopup.h"

namespace Ostrel {

class LoadingPopup : public Tamsel::AbstractPopup<bool> {
 public:
  void Initialize(bool seeThrough);
  /// Touches are blocked from the opening on, but nothing shows for that long.
  void Initialize(bool seeThrough, int showContentDelayMs);

  Task<> Open(bool animate) override;
  Task<> Close(bool animate, Tamsel::PopupCloseReason reason) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void StartAnimation();

  Part<Node> _transparentLoadingContent{this, "SeeThrough"};
  Part<Node> _opaqueLoadingContent{this, "Opaque"};
  Handle<ILoadingAnimation> _animation;
  Sequence _showing;
  int _showContentDelayMs = 0;
  bool _isInitialized = false;
};

}  // namespace Ostrel
