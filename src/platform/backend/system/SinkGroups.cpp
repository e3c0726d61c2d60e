/*
 * Each call looks the sinks up anew and goes through them in registration order, so a service
 * registered later is reached from the next call on.
 */
#include "platform/backend/system/SinkGroups.h"

#include "platform/backend/system/SystemsContainer.h"

namespace Ostrel {

void AnalyticsGroup::SetUser(const IUserIdSource& user) const {
  for (auto* sink : _systems.FindAll<IAnalyticsSink>()) sink->SetUser(user);
}

void CrashLogGroup::SetCrashLogUser(const IUserIdSource& user) const {
  for (auto* sink : _systems.FindAll<ICrashLogSink>()) sink->SetCrashLogUser(user);
}

void CrashLogGroup::SendException(const std::exception_ptr& error) const {
  for (auto* sink : _systems.FindAll<ICrashLogSink>()) sink->SendException(error);
}

void CrashLogGroup::SendLog(const std::string& text) const {
  for (auto* sink : _systems.FindAll<ICrashLogSink>()) sink->SendLog(text);
}

// `Current()` is the newest container: while two exist, the older one's sinks are not told.
void ReportException(const std::exception_ptr& error) {
  if (const auto* systems = SystemsContainer::Current()) systems->CrashLog().SendException(error);
}

}  // namespace Ostrel
