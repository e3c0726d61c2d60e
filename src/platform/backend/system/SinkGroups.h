// The services that take analytics and crash reports, and the groups that reach all of them at once.
#pragma once

#include <exception>
#include <string>

#include "platform/backend/system/IAppSystem.h"

namespace Ostrel {

class SystemsContainer;

class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  virtual void SetUser(const IUserIdSource& user) = 0;
};

class ICrashLogSink {
 public:
  virtual ~ICrashLogSink() = default;
  virtual void SetCrashLogUser(const IUserIdSource& user) = 0;
  virtual void SendException(std::exception_ptr error) = 0;
  virtual void SendLog(const std::string& text) = 0;
};

/// Every `IAnalyticsSink` of a container.
class AnalyticsGroup {
 public:
  explicit AnalyticsGroup(const SystemsContainer& systems) : _systems(systems) {}
  void SetUser(const IUserIdSource& user) const;

 private:
  const SystemsContainer& _systems;
};

/// Every `ICrashLogSink` of a container.
class CrashLogGroup {
 public:
  explicit CrashLogGroup(const SystemsContainer& systems) : _systems(systems) {}
  void SetCrashLogUser(const IUserIdSource& user) const;
  void SendException(const std::exception_ptr& error) const;
  void SendLog(const std::string& text) const;

 private:
  const SystemsContainer& _systems;
};

/// Sends `error` to the crash-log group of the current container, if there is one.
void ReportException(const std::exception_ptr& error);

}  // namespace Ostrel
