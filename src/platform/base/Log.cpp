/*
 * Picks the engine log for the calling thread: its own redirection first, then the running game's
 * log, then the console.
 */
#include "platform/base/Log.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/base/Runtime.h"

namespace Ostrel {

void ConsoleLogger::Write(LogLevel level, std::string_view line) {
  static constexpr std::array kNames = {"debug", "info", "warning", "error"};
  if (level < _threshold) return;
  // A `string_view` need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "%s: %.*s\n", kNames.at(static_cast<size_t>(level)), static_cast<int>(line.size()),
               line.data());
}

namespace {
thread_local IAppLogger* threadLog = nullptr;
}  // namespace

IAppLogger& EngineLog() {
  static ConsoleLogger console;
  if (threadLog) return *threadLog;
  return Runtime::Exists() ? Runtime::Current().Log() : console;
}

// Keeps the log it replaces, so that nested redirections unwind to the outer one.
ThreadLog::ThreadLog(IAppLogger& log) : _previous(std::exchange(threadLog, &log)) {}

ThreadLog::~ThreadLog() { threadLog = _previous; }

IAppLogger& NullLog() {
  static struct : IAppLogger {
    void Write(LogLevel, std::string_view) override {}
  } logger;
  return logger;
}

}  // namespace Ostrel
