// The simulated line between the game and the embedded backend. Perfect unless a test says otherwise.
#pragma once

#include <deque>
#include <string>

#include "platform/base/RandomSource.h"

namespace Ostrel {

enum class Loss { None, Request, Answer };

class NetworkConditions {
 public:
  /// What happens to one call.
  struct Fate {
    Loss loss = Loss::None;
    float delaySeconds = 0;
  };

  explicit NetworkConditions(uint64_t seed = 1) : _random(seed) {}

  void SetOn() { _mode = Mode::On; }
  void SetOff() { _mode = Mode::Off; }
  /// Each call is delayed at random, and with `probability` loses its request or its answer.
  void SetFlaky(float probability);

  /// Scripts the loss of the next `count` calls of `operation`, or of any operation when it is empty.
  void LoseNext(Loss loss, int count = 1, const std::string& operation = {});

  bool IsOff() const { return _mode == Mode::Off; }
  Fate NextFate(const std::string& operation);

 private:
  enum class Mode { On, Off, Flaky };
  struct ScriptedLoss {
    Loss loss;
    std::string operation;
  };

  Mode _mode = Mode::On;
  float _lossProbability = 0;
  RandomSource _random;
  std::deque<ScriptedLoss> _script;
};

}  // namespace Ostrel
