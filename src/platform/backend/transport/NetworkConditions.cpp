/*
 * Scripted losses are used up first, the oldest match before later ones and whatever the mode; a
 * call that matches none is left to the mode.
 */
#include "platform/backend/transport/NetworkConditions.h"

#include <algorithm>

namespace Ostrel {

void NetworkConditions::SetFlaky(float probability) {
  // Negated so that NaN, which fails both comparisons, is rejected too.
  if (!(probability >= 0 && probability <= 1)) throw ArgumentError("A probability lies between 0 and 1.");
  _mode = Mode::Flaky;
  _lossProbability = probability;
}

void NetworkConditions::LoseNext(Loss loss, int count, const std::string& operation) {
  // A count of 2 adds two entries, and each matching call removes one.
  _script.insert(_script.end(), count, {loss, operation});
}

NetworkConditions::Fate NetworkConditions::NextFate(const std::string& operation) {
  const auto scripted = std::ranges::find_if(
      _script, [&](const auto& entry) { return entry.operation.empty() || entry.operation == operation; });
  if (scripted != _script.end()) {
    const Loss loss = scripted->loss;
    _script.erase(scripted);
    return {loss};
  }
  // Neither mode adds a delay: off loses the request, on loses nothing.
  if (_mode != Mode::Flaky) return {IsOff() ? Loss::Request : Loss::None};

  constexpr float kMaxDelaySeconds = 0.6f;
  Fate fate{.delaySeconds = _random.Range(0.f, kMaxDelaySeconds)};
  if (_random.Value() < _lossProbability) fate.loss = _random.Range(0, 2) == 0 ? Loss::Request : Loss::Answer;
  return fate;
}

}  // namespace Ostrel
