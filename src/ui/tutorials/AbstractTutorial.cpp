/*
 * Reads a tutorial's id once from its template but searches the nodes for its steps on every call,
 * keeping no list.
 */
#include "ui/tutorials/AbstractTutorial.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

std::vector<Handle<ITutorialStep>> AbstractTutorial::Steps() const {
  const auto steps = GetNode().FindAllInChildren<ITutorialStep>(Search::IncludeInactive);
  return {steps.begin(), steps.end()};
}

void AbstractTutorial::Configure(const Attributes& attributes) { _id = attributes.Text("id"); }

}  // namespace Tamsel
