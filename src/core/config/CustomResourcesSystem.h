// A resources service that also carries the default of each settings switch.
#pragma once

#include "core/config/ResourcesSystem.h"

namespace Tamsel {

struct SavedSettings {
  bool IsSfxOn = true;
  bool IsMusicOn = true;
  bool IsVibrationOn = true;
};

class CustomResourcesSystem : public ResourcesSystem {
 public:
  using ResourcesSystem::ResourcesSystem;

  SavedSettings Settings;
};

}  // namespace Tamsel
