// The inventory, its codex and the opening of chests.
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/Holdings.h"

namespace Ostrel {

namespace {
Json Codex(Call& call, const Json& arguments) {
  const std::string category = arguments.at("Category");
  Json codex = Json::array();
  for (const auto& [id, definition] : call.Content().Items()) {
    // An empty category selects every item.
    if (category.empty() || definition.Category == category) codex.push_back(CodexEntry(id, definition));
  }
  return codex;
}

Json Consume(Call& call, const Json& arguments) {
  const auto items = arguments.at("Items").get<IdMap<int64_t>>();
  // Everything is taken before anything is granted, so that one chest cannot pay for another.
  for (const auto& [id, count] : items) {
    // The count is negated below, so a negative one would add items instead of taking them.
    Require(count >= 0, Refusal::InvalidArgument, "A count to consume cannot be negative.");
    AddItems(call, id, -count);
  }
  IdMap<GrantedRewardList> opened;
  for (const auto& [id, count] : items) {
    const auto& contents = call.Content().Items().At(id).ConsumeReward;
    // An item without a ConsumeReward is used up but opens nothing, and gets no entry in the
    // answer; neither does a count of 0. Two chests of one id give one entry with two separately
    // granted rewards.
    for (int64_t i = 0; contents && i < count; ++i)
      opened[id].Rewards.push_back(GrantReward(call, *contents));
  }
  return opened;
}

Json View(Call& call, const Json&) { return InventoryOf(call); }
}  // namespace

void AddInventoryHandlers(HandlerTable& handlers) {
  handlers["inventory.list"] = {.view = View};
  handlers["inventory.codex"] = {.apply = Codex};
  handlers["inventory.consume"] = {Consume, View};
}

}  // namespace Ostrel
