// One-line sounds and haptics. They do nothing while no `FeedbackSystem` is initialised.
#pragma once

#include <initializer_list>

#include "core/feedback/AudioName.h"
#include "core/feedback/VibrationName.h"

namespace Ostrel::Feedback {

inline constexpr float kStopFadeSeconds = 0.05f;

void Play(AudioName name);
void Play(AudioName name, VibrationName vibration);

/// Plays a little higher each time, until `ResetPitch`.
void PlayRising(AudioName name);
void ResetPitch();

void Stop(std::initializer_list<AudioName> names, float fadeOutSeconds = kStopFadeSeconds);

void Vibrate(VibrationName name);

}  // namespace Ostrel::Feedback
