// A seeded generator that gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/base/Errors.h"

namespace Ostrel {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : _state(seed) {}

  /// SplitMix64.
  uint64_t Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
  }

  /// From `min` to `max`, both possible.
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// From 0 to 1, both possible.
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1); }

  template <class List>
  decltype(auto) Pick(List& items) {
    if (std::empty(items)) throw ArgumentError("There is nothing to pick from.");
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

  template <class List>
  void Shuffle(List& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  uint64_t _state;
};

/// The running game's generator for whatever decides a level or an event.
RandomSource& RulesRandom();

/// The running game's generator for looks and sounds, so that a new sparkle changes no level.
RandomSource& EffectsRandom();

}  // namespace Ostrel
