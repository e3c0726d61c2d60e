// A test program of the whole game names every component that the game registers.
#include "app/Game.h"
#include "support/TestEngine.h"

namespace Ostrel {

ComponentRegistry TestComponents() { return Tamsel::GameComponents({}); }

}  // namespace Ostrel
