// The two namespaces: `Ostrel` is the framework, `Tamsel` the game that is written in its terms.
#pragma once

namespace Ostrel {}

namespace Tamsel {
using namespace Ostrel;
}
