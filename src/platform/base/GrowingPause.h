// The pause between tries of something that may take a while to come right: each is twice the last, up to a
// longest, and they start short again once a try succeeds.
#pragma once

#include <algorithm>

namespace Ostrel {

class GrowingPause {
 public:
  constexpr GrowingPause(float firstSeconds, float longestSeconds)
      : _firstSeconds(firstSeconds), _longestSeconds(longestSeconds), _nextSeconds(firstSeconds) {}

  /// The pause before the next try.
  constexpr float Next() {
    const float pause = _nextSeconds;
    _nextSeconds = std::min(2 * _nextSeconds, _longestSeconds);
    return pause;
  }
  constexpr void Reset() { _nextSeconds = _firstSeconds; }

 private:
  float _firstSeconds;
  float _longestSeconds;
  float _nextSeconds;
};

}  // namespace Ostrel
