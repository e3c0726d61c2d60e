// What the league needs of the level service, which implements this and is found in the container by it.
#pragma once

#include "platform/base/Namespaces.h"

namespace Tamsel {

class ICurrentRoundSource {
 public:
  virtual ~ICurrentRoundSource() = default;
  /// The replay round once the last level is passed, and 0 before.
  virtual int CurrentRound() const = 0;
};

}  // namespace Tamsel
