// What one run of the game is handed from outside: time, chance and a log.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Scheduler.h"

namespace Ostrel {

/// At most one exists at a time. The clock and the log must outlive it.
class Runtime {
 public:
  Runtime(const Clock& clock, IAppLogger& log, uint64_t seed);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static bool Exists();
  static Runtime& Current();

  const Clock& Calendar() const { return _clock; }
  IAppLogger& Log() { return _log; }
  /// Raised for each line of the engine log.
  Event<LogLevel, std::string_view>& OnLogMessage() { return _log.onMessage; }
  Scheduler& Tasks() { return _scheduler; }

  RandomSource& Rules() { return _rules; }
  RandomSource& Effects() { return _effects; }

  /// An id in the form of a UUID, which differs between runs that start at different times or seeds.
  std::string NewId();

 private:
  struct ObservedLog : IAppLogger {
    explicit ObservedLog(IAppLogger& sink) : sink(sink) {}
    void Write(LogLevel level, std::string_view line) override {
      sink.Write(level, line);
      onMessage(level, line);
    }
    IAppLogger& sink;
    Event<LogLevel, std::string_view> onMessage;
  };

  const Clock& _clock;
  ObservedLog _log;
  RandomSource _rules;
  RandomSource _effects;
  RandomSource _ids;
  Scheduler _scheduler;
};

/// The length of the current frame, in seconds.
float DeltaTime();

/// Seconds of game time since the start.
double GameTime();

}  // namespace Ostrel
