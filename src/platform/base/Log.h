// The logger that services are handed, and the engine log behind it.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

enum class LogLevel { Debug, Info, Warning, Error };

class IAppLogger {
 public:
  virtual ~IAppLogger() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;

  template <class... Args>
  void Debug(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Warn(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
};

/// Writes the lines from `threshold` up to standard error.
class ConsoleLogger : public IAppLogger {
 public:
  explicit ConsoleLogger(LogLevel threshold = LogLevel::Info) : _threshold(threshold) {}
  void Write(LogLevel level, std::string_view line) override;

 private:
  LogLevel _threshold;
};

/// The running game's log; the console when no game runs. On a thread that holds a `ThreadLog`, that one.
IAppLogger& EngineLog();

/// While it lives, the engine log of the thread that made it is `log`.
class ThreadLog {
 public:
  explicit ThreadLog(IAppLogger& log);
  ThreadLog(const ThreadLog&) = delete;
  ~ThreadLog();

 private:
  IAppLogger* _previous;
};

/// A logger that discards every line.
IAppLogger& NullLog();

}  // namespace Ostrel
