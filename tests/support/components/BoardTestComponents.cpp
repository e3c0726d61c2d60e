// The board's tests name only the board's components, since its layer links nothing of the screens above it.
#include "board/BoardComponents.h"
#include "support/TestEngine.h"

namespace Ostrel {

ComponentRegistry TestComponents() {
  ComponentRegistry registry;
  Tamsel::RegisterBoardComponents(registry);
  return registry;
}

}  // namespace Ostrel
