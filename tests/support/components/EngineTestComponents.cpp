// The engine's tests name only the engine's own components, which every registry holds.
#include "support/TestEngine.h"

namespace Ostrel {

ComponentRegistry TestComponents() { return {}; }

}  // namespace Ostrel
