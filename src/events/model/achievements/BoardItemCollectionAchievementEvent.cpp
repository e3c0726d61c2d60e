/*
 * Scores a request by the number of collected items of the kind that the achievement's
 * boarditem_type property names; a request of another type or for another event scores 0.
 */
#include "events/model/achievements/BoardItemCollectionAchievementEvent.h"

#include "events/model/UpdateEventRequest.h"

namespace Tamsel {

int64_t BoardItemCollectionAchievementEvent::GetEventUpdateAmount(const IUpdateEventRequest& updateRequest,
                                                                  int multiplier) {
  const auto* request = dynamic_cast<const UpdateBoardItemCollectionAchievementRequest*>(&updateRequest);
  if (!request || request->EventId != EventId() || !CurrentEvent()) return 0;

  const std::string* kind = CurrentEvent()->AdditionalProperties.Find("boarditem_type");
  const auto& collected = request->CollectedItems;
  if (!kind || !collected.contains(*kind)) return 0;

  // The bonus joins the count before the multiplication: 10 blocks, a bonus of 3, 2 stars and 1
  // supernova make 16, and a modifier of 1 with a multiplier of 2 gives 32.
  int64_t count = collected.at(*kind) + request->BonusCount;
  // On the classic board, stars and supernovas are blocks too.
  if (*kind == "Block") {
    for (const char* special : {"Star", "Supernova"})
      count += collected.contains(special) ? collected.at(special) : 0;
  }
  return count * request->MultiplierModifier * multiplier;
}

}  // namespace Tamsel
