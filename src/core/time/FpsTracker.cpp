/*
 * Counts frames and their time until half a second has passed, then makes one rate of them.
 */
#include "core/time/FpsTracker.h"

#include <cmath>

namespace Ostrel {

void FpsTracker::OnUpdate(float deltaTime) {
  constexpr double kSampleSeconds = 0.5;
  ++_frames;
  _seconds += deltaTime;
  if (_seconds < kSampleSeconds) return;
  _fps = static_cast<int>(std::lrint(_frames / _seconds));
  _frames = 0;
  _seconds = 0;
  // A running mean that needs no sum: samples 60 and 50 give 60, then 60 + (50 - 60) / 2 = 55.
  if (_averaging) _average += (static_cast<float>(_fps) - _average) / static_cast<float>(++_samples);
}

void FpsTracker::ToggleAvgCalculations(bool start) {
  if (start && !_averaging) {
    _samples = 0;
    _average = 0;
  }
  _averaging = start;
}

}  // namespace Ostrel
