// Makes the pieces of a level.
#pragma once

#include <string>

#include "platform/base/Namespaces.h"

namespace Tamsel {

class IJellySpawnerAlgorithm {
 public:
  virtual ~IJellySpawnerAlgorithm() = default;

  /// The cell text of the level's piece with that index, 0 for the first.
  virtual std::string GeneratePiece(int index) = 0;
};

}  // namespace Tamsel
