// What keeps moving while the loading popup is up.
#pragma once

#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"

namespace Ostrel {

class ILoadingAnimation {
 public:
  virtual ~ILoadingAnimation() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// Turns its node once in `convolutionDuration` seconds, again and again.
class LoadingRotatingIconAnimation : public Component, public ILoadingAnimation {
 public:
  void Show() override;
  void Hide() override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  float _convolutionDuration = 1;
};

}  // namespace Ostrel

namespace Tamsel {

/// Grows three dots after its label's text, every second anew.
class LoadingTextAnimation : public Component, public ILoadingAnimation {
 public:
  void Show() override;
  void Hide() override { _textTween.Kill(); }

 private:
  Part<Label> _loadingText{this};
  Tween _textTween;
};

}  // namespace Tamsel
