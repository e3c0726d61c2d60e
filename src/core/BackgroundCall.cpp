/*
 * Awaits a backend call and turns only its network failures into a warning.
 */
#include "core/BackgroundCall.h"

#include "platform/backend/BackendErrors.h"
#include "platform/base/Log.h"

namespace Ostrel {

Task<> WarnOfNetworkError(std::string what, Task<> call) {
  const auto error = co_await ErrorOf(call);
  if (!error) co_return;
  // Other failures still reach whoever awaits the task.
  if (!IsNetworkError(error)) std::rethrow_exception(error);
  EngineLog().Warn("Failed to {0}: {1}", what, Describe(error));
}

void RunInBackground(std::string what, Task<> call) {
  WarnOfNetworkError(std::move(what), std::move(call)).Detach();
}

}  // namespace Ostrel
