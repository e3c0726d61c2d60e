#include "events/model/achievements/BoardItemCollectionAchievementEvent.h"

#include "events/model/UpdateEventRequest.h"

namespace Tamsel {

int64_t BoardItemCollectionAchievementEvent::GetEventUpdateAmount(const IUpdateEventRequest& updateRequest,
                                                                  int multiplier) {
  const auto* request = dynamic_cast<const UpdateBoardItemCollectionAchievementRequest*>(&updateRequest);
  if (!request || request->EventId != EventId() || !CurrentEvent()) return 0;

  const auto& properties = CurrentEvent()->AdditionalProperties;
  const auto kind = properties.find("boarditem_type");
  const auto& collected = request->CollectedItems;
  if (kind == properties.end() || !collected.contains(kind->second)) return 0;

  int64_t count = collected.at(kind->second) + request->BonusCount;
  // On the classic board, stars and supernovas are blocks too.
  if (kind->second == "Block") {
    for (const char* special : {"Star", "Supernova"}) count += collected.contains(special) ? collected.at(special) : 0;
  }
  return count * request->MultiplierModifier * multiplier;
}

}  // namespace Tamsel
