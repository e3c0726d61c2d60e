/*
 * Logs the described error and shows the player a fixed message in its place; nothing is retried
 * here.
 */
#include "events/ui/rewards/ClaimFailure.h"

#include "platform/backend/system/SystemsContainer.h"
#include "play/popups/FlowPopups.h"

namespace Tamsel {

Task<> ShowClaimFailure(std::exception_ptr error) {
  EngineLog().Error("Error while claiming reward: {0}", Describe(error));
  return ShowMessage(
      &GetSystem<UISystem>(),
      {"Error", "An error occurred while claiming the reward. Please try again later.", "Ok", "Warning"});
}

}  // namespace Tamsel
