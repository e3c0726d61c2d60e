/*
 * Passes writes to the shared retry helper, along with a logger.
 */
#include "core/Constants.h"

#include "core/ServerRetry.h"
#include "platform/backend/BackendErrors.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

Task<> Constants::UpdateServerAsync(std::string type, std::function<Task<>()> updateFunction) {
  // Without a current container there is no systems logger, so the engine's log takes the
  // messages.
  const auto* systems = SystemsContainer::Current();
  return RetryOnNetworkError(systems ? &systems->Logger() : &EngineLog(), std::move(type),
                             std::move(updateFunction));
}

bool Constants::IsNetworkException(const std::exception_ptr& error) { return IsNetworkError(error); }

}  // namespace Tamsel
