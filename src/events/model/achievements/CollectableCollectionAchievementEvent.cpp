/*
 * Turns a matching request into the grant that the achievement's properties fix, times the
 * request's modifier and the caller's multiplier.
 */
#include "events/model/achievements/CollectableCollectionAchievementEvent.h"

#include "events/model/EventProperties.h"
#include "events/model/UpdateEventRequest.h"

namespace Tamsel {

int64_t CollectableCollectionAchievementEvent::GetEventUpdateAmount(const IUpdateEventRequest& updateRequest,
                                                                    int multiplier) {
  const auto* request = dynamic_cast<const UpdateAchievementRequest*>(&updateRequest);
  if (!request || request->EventId != EventId() || !CurrentEvent()) return 0;
  const auto grant =
      NumberProperty<int64_t>(CurrentEvent()->AdditionalProperties, "collectable_grant_amount");
  // Without the property the level adds 0; a grant of 5 with modifier 2 and multiplier 3 adds 30.
  return grant.value_or(0) * request->MultiplierModifier * multiplier;
}

}  // namespace Tamsel
