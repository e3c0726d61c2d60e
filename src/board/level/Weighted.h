// One entry of a pool that pieces are drawn from.
#pragma once

#include "platform/base/Namespaces.h"

namespace Tamsel {

template <class T>
struct Weighted {
  T Value;
  int Weight = 0;
};

}  // namespace Tamsel
