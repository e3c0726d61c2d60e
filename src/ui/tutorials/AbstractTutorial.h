// The bases of tutorials and steps that are built from templates.
#pragma once

#include "platform/engine/scene/Component.h"
#include "ui/tutorials/ITutorial.h"

namespace Tamsel {

class AbstractTutorialStep : public Component, public ITutorialStep {
 public:
  /// The player has done what the step asks.
  void Complete() { OnComplete(); }
  void Skip() { OnSkip(); }
};

/// Its id is the attribute `id`, and its steps are those below it in the template, in order, active or not.
class AbstractTutorial : public Component, public ITutorial {
 public:
  const std::string& Id() const final { return _id; }
  std::vector<Handle<ITutorialStep>> Steps() const final;
  Task<TutorialOfferResponse> Offer() override { return TaskFromResult(TutorialOfferResponse::Accepted); }

  void Abandon(bool animate) { OnAbandon(animate); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::string _id;
};

}  // namespace Tamsel
