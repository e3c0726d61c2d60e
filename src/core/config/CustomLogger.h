// A logger whose lines go to crash reporting, to be attached to the next report.
#pragma once

#include <exception>

#include "platform/base/Log.h"

namespace Ostrel {

class CustomLogger : public IAppLogger {
 public:
  /// Errors also go to the engine log.
  void Write(LogLevel level, std::string_view line) override;

  using IAppLogger::Error;
  /// Logs `message` and reports `error`, when there is one.
  void Error(std::string_view message, const std::exception_ptr& error);
};

}  // namespace Ostrel
