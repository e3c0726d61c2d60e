// The names of all haptic effects. Each has an entry in the feedback data.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/Namespaces.h"

// clang-format off
#define MARVELLO_VIBRATION_NAMES(X) \
  X(TestVibration, 0) \
  X(BlindsUp, 1) \
  X(BlockBroken, 2) \
  X(BlockBrokenGlass, 3) \
  X(BlockReleased, 4) \
  X(BlockSettled, 5) \
  X(ButtonPress, 6) \
  X(GrassSplash, 7) \
  X(JarBoxBreak, 8) \
  X(JarHit, 9) \
  X(MailboxHit, 10) \
  X(RopeDown, 11) \
  X(RopeUp, 12) \
  X(StarLanded, 13) \
  X(StarMultiplied, 14) \
  X(VaseHit, 15)
// clang-format on

namespace Ostrel {

enum class VibrationName {
#define MARVELLO_ENUMERATOR(name, number) name = (number),
  MARVELLO_VIBRATION_NAMES(MARVELLO_ENUMERATOR)
#undef MARVELLO_ENUMERATOR
};

std::string_view ToString(VibrationName name);
/// Throws `DataError` for a text that names none.
VibrationName ParseVibrationName(std::string_view text);

}  // namespace Ostrel
