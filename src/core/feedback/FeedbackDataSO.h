// How each sound and haptic effect is played: the contents of data/FeedbackData.json.
#pragma once

#include <string>
#include <vector>

#include "core/feedback/AudioName.h"
#include "core/feedback/VibrationName.h"
#include "platform/sdk/haptics/HapticsLibrary.h"

namespace Ostrel {

struct AudioObject {
  Ostrel::AudioName AudioName{};
  /// The asset; in the data file it defaults to the sound rendered under the entry's name.
  std::string Clip;
  float Volume = 0.75f;
  /// The variances are the whole width of the random spread, relative to the value.
  float VolumeVariance = 0.1f;
  float Pitch = 1;
  float PitchVariance = 0.1f;
  bool Loop = false;
};

struct VibrationObject {
  Ostrel::VibrationName VibrationName{};
  HapticClip Clip;
};

struct FeedbackDataSO {
  /// Throws `DataError` when the file is missing or malformed.
  static FeedbackDataSO Load();

  std::vector<AudioObject> SoundTrackAudio;
  std::vector<AudioObject> SFXAudio;
  std::vector<VibrationObject> Vibrations;
};

}  // namespace Ostrel
