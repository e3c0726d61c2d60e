// The event leaderboards: reading, joining, scoring and claiming.
#include "platform/backend/records/EventRecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/SimulatedPlayers.h"
#include "platform/backend/server/events/EventLeaderboardProgress.h"

namespace Ostrel {

namespace {
// Held by a shared pointer because EventLeaderboardProgress keeps references to a board and to the
// players, which must stay in place while a step runs.
struct Content {
  std::vector<FriendRecord> players;
  IdMap<EventLeaderboardDefinition> boards;
};

/// Runs `step` on the caller's part in the leaderboard that the arguments name.
template <class Step>
HandlerStep OnBoard(std::shared_ptr<const Content> content, Step step) {
  // The lambda's copy of the pointer keeps the content alive as long as the handler exists. The
  // progress object is built for each call and gone when the step returns.
  return [content, step](Call& call, const Json& arguments) -> Json {
    EventLeaderboardProgress progress(call, RequireDefined(content->boards, arguments.at("Id")),
                                      content->players);
    return step(progress, arguments);
  };
}

Json View(EventLeaderboardProgress& progress, const Json&) { return progress.Record(); }

Json Roll(EventLeaderboardProgress& progress, const Json&) {
  progress.Roll();
  return {};
}

Json Update(EventLeaderboardProgress& progress, const Json& arguments) {
  progress.AddScore(arguments.at("Score"));
  return {};
}

// Answers with the state that the claim itself returns, so it is registered without a view, unlike
// Roll and Update.
Json Claim(EventLeaderboardProgress& progress, const Json&) { return progress.Claim(); }
}  // namespace

void AddEventLeaderboardHandlers(HandlerTable& handlers, const Catalogue& catalogue) {
  auto content = std::make_shared<Content>();
  // The players must be loaded first, because the boards are loaded against their number.
  content->players = LoadSimulatedPlayers(catalogue);
  content->boards = LoadEventLeaderboards(catalogue, content->players.size());

  const HandlerStep view = OnBoard(content, View);
  handlers["event_leaderboards.get"] = {.view = view};
  handlers["event_leaderboards.roll"] = {OnBoard(content, Roll), view};
  handlers["event_leaderboards.update"] = {OnBoard(content, Update), view};
  handlers["event_leaderboards.claim"] = {.apply = OnBoard(content, Claim)};
}

}  // namespace Ostrel
