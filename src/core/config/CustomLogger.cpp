/*
 * Sends log lines to the crash reporter of the current systems container; errors go to the engine
 * log first, which needs no container.
 */
#include "core/config/CustomLogger.h"

#include <array>

#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel {

void CustomLogger::Write(LogLevel level, std::string_view line) {
  // Indexed by the level's number, so the order must follow LogLevel.
  static constexpr std::array kPrefixes = {"[INFO] ", "[INFO] ", "[Warnning] ", "[Error] "};
  if (level == LogLevel::Error) EngineLog().Write(level, line);
  if (const auto* systems = SystemsContainer::Current()) {
    systems->CrashLog().SendLog(kPrefixes.at(static_cast<size_t>(level)) + std::string(line));
  }
}

void CustomLogger::Error(std::string_view message, const std::exception_ptr& error) {
  Write(LogLevel::Error, message);
  if (error) ReportException(error);
}

}  // namespace Ostrel
