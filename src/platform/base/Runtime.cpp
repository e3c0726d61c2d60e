/*
 * Makes the one running game reachable through a static pointer, which the constructor sets and
 * the destructor clears. The free functions at the end go through `Current`, so they throw while
 * no game runs.
 */
#include "platform/base/Runtime.h"

namespace Ostrel {

namespace {
Runtime* current = nullptr;
}

// Rules depend on the seed alone, so a seed repeats its levels. Ids also mix in the clock, so they
// differ even then.
Runtime::Runtime(const Clock& clock, IAppLogger& log, uint64_t seed)
    : _clock(clock),
      _log(log),
      _rules(seed),
      _effects(RandomSource(~seed).Next()),
      _ids(RandomSource(seed).Next() ^ RandomSource(clock.Now().time_since_epoch().count()).Next()) {
  if (current) throw InvalidOperationError("The game is already running in this process.");
  current = this;
}

Runtime::~Runtime() {
  // Must come before the pointer is cleared: destructors in the dropped frames may still ask for
  // `Current`.
  _scheduler.DropAll();
  current = nullptr;
}

bool Runtime::Exists() { return current != nullptr; }

Runtime& Runtime::Current() {
  if (!current) throw InvalidOperationError("The game is not running.");
  return *current;
}

std::string Runtime::NewId() {
  const uint64_t high = _ids.Next();
  const uint64_t low = _ids.Next();
  return fmt::format("{:08x}-{:04x}-4{:03x}-a{:03x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     low >> 52, low & 0xffffffffffff);
}

RandomSource& RulesRandom() { return Runtime::Current().Rules(); }
RandomSource& EffectsRandom() { return Runtime::Current().Effects(); }
float DeltaTime() { return Runtime::Current().Tasks().DeltaTime(); }
double GameTime() { return Runtime::Current().Tasks().Time(); }

}  // namespace Ostrel
