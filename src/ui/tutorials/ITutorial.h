// What the tutorial runner asks of a tutorial and of its steps. Both are `Object`s.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Tamsel {

enum class TutorialOfferResponse { Accepted, Declined };

class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;
  virtual Task<> Show(bool animate) = 0;
  virtual Task<> Hide(bool animate) = 0;

  Event<> OnSkip;
  /// The player did what the step asks.
  Event<> OnComplete;
};

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual const std::string& Id() const = 0;
  virtual std::vector<Handle<ITutorialStep>> Steps() const = 0;
  virtual Task<TutorialOfferResponse> Offer() = 0;
  virtual Task<> Show(bool animate) = 0;
  virtual Task<> Hide(bool animate) = 0;

  /// Carries whether the tutorial is to be hidden with an animation.
  Event<bool> OnAbandon;
};

}  // namespace Tamsel
