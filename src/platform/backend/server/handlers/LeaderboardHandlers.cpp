// The leaderboards, where the player stands among simulated rivals, and the friends among those.
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/backend/Digests.h"
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/SimulatedPlayers.h"

namespace Ostrel {

namespace {
constexpr std::string_view kRegionMark = "-region-";
/// About one rival in this many lives in any one region.
constexpr uint64_t kRegionShare = 3;
/// Bends the rivals' scores so that many are near the bottom and few near the top.
constexpr double kScoreCurve = 1.7;
constexpr int kMaxRows = 100;

struct BoardDefinition {
  int64_t RivalMinScore = 0;
  int64_t RivalMaxScore = 0;
};
OSTREL_DEFINE_JSON(BoardDefinition, RivalMinScore, RivalMaxScore);

/// The rivals' rows of each board.
using Boards = IdMap<std::vector<LeaderboardEntry>>;

// Computed once at registration and then only copied, so the rivals' scores stand still while the
// server runs.
std::vector<LeaderboardEntry> RivalRows(const std::string& boardId, const BoardDefinition& board,
                                        const std::vector<FriendRecord>& players) {
  std::vector<LeaderboardEntry> rows;
  for (const auto& player : players) {
    // Seeding with board and player gives a rival the same score at every start, but a different
    // one on each board. On a board from 0 to 1000, a random value of 0.5 bends to about 0.308 and
    // scores 308.
    const double skill = std::pow(RandomSource(SeedOf(boardId + player.UserId)).Value(), kScoreCurve);
    const auto range = static_cast<double>(board.RivalMaxScore - board.RivalMinScore);
    rows.push_back({.OwnerId = player.UserId,
                    .Username = player.Username,
                    .Score = board.RivalMinScore + std::llround(skill * range)});
  }
  return rows;
}

// Score decides and Subscore only breaks ties: (10, 5) is above (10, 3), and both are above (9,
// 99).
std::pair<int64_t, int64_t> Standing(const LeaderboardEntry& row) { return {row.Score, row.Subscore}; }

std::optional<LeaderboardEntry> OwnRow(const Call& call, const std::string& boardId) {
  const Json stored = call.Load("leaderboard/" + boardId);
  // A player who has written no score to this board has no row, and so no rank.
  if (stored.empty()) return std::nullopt;
  return LeaderboardEntry{.OwnerId = call.UserId(),
                          .Username = call.Username().value(),
                          .Score = stored.at("Score"),
                          .Subscore = stored.at("Subscore")};
}

/// A regional board is a view of the board whose id it extends. Of equal scores, the player's came last.
std::vector<LeaderboardEntry> RankedRows(const Boards& boards, const Call& call, const std::string& id) {
  // An id without the mark stays whole, because find then returns npos: "weekly" gives "weekly",
  // and "weekly-region-x" gives "weekly" too.
  const std::string boardId = id.substr(0, id.find(kRegionMark));
  // Copied, since the rows are filtered, ranked and relabelled below for this request alone.
  std::vector<LeaderboardEntry> rows = RequireDefined(boards, boardId);
  if (id != boardId) {
    // Hashes the full regional id with the owner, so each region keeps its own selection of rivals
    // and the same one on every request.
    std::erase_if(rows, [&](const auto& row) { return SeedOf(id + row.OwnerId) % kRegionShare != 0; });
  }
  // Added after the filter, so the player appears in every region.
  if (const auto own = OwnRow(call, boardId)) rows.push_back(*own);
  // Sorts from greatest to least. Among equal standings a rival's true comes before the player's
  // false, and the owner id then fixes the order of the rivals. The projection must take the row
  // by reference, as the tuple holds a view of its OwnerId.
  std::ranges::sort(rows, std::greater(), [&](const LeaderboardEntry& row) {
    return std::tuple(Standing(row), row.OwnerId != call.UserId(), std::string_view(row.OwnerId));
  });
  int64_t rank = 0;
  for (auto& row : rows) {
    row.LeaderboardId = id;
    // Equal scores still get different ranks, counted from 1 without gaps.
    row.Rank = ++rank;
  }
  return rows;
}

Json List(const Boards& boards, Call& call, const Json& arguments) {
  const auto owners = arguments.at("OwnerIds").get<std::set<std::string>>();
  // Caps Limit at kMaxRows; 0 or less leaves Records empty.
  const int limit = std::min(arguments.at("Limit").get<int>(), kMaxRows);
  LeaderboardRecordList list;
  for (const auto& row : RankedRows(boards, call, arguments.at("Id"))) {
    if (row.Rank <= limit) list.Records.push_back(row);
    // Not bound by the limit, so a requested owner far down the board is still returned with the
    // true rank. A row may be in both lists.
    if (owners.contains(row.OwnerId)) list.OwnerRecords.push_back(row);
  }
  return list;
}

Json Write(const Boards& boards, Call& call, const Json& arguments) {
  const std::string id = arguments.at("Id");
  // Looks the id up unchanged, without cutting off a region, because scores are stored under the
  // board that regional views are drawn from.
  RequireDefined(boards, id);
  const LeaderboardEntry written{.Score = arguments.at("Score"), .Subscore = arguments.at("Subscore")};
  Require(written.Score >= 0 && written.Subscore >= 0, Refusal::InvalidArgument,
          "A score cannot be negative.");
  // Keeps the best result: an equal or lower standing changes nothing and is not an error. Score
  // and Subscore are replaced together, never mixed from two results.
  if (const auto best = OwnRow(call, id); !best || Standing(written) > Standing(*best)) {
    call.Save("leaderboard/" + id, {{"Score", written.Score}, {"Subscore", written.Subscore}});
  }
  return {};
}

// Takes the list by value, so that resize shortens this call's copy and not the one bound to the
// handler. The minimum keeps resize from adding blank friends.
Json ListFriends(std::vector<FriendRecord> friends, Call&, const Json& arguments) {
  friends.resize(std::min(friends.size(), arguments.at("Limit").get<size_t>()));
  return friends;
}
}  // namespace

void AddLeaderboardHandlers(HandlerTable& handlers, const Catalogue& catalogue) {
  const auto players = LoadSimulatedPlayers(catalogue);
  Boards boards;
  catalogue.ForEachEntry("leaderboards", [&](const std::string& id, const Json& entry) {
    const auto board = entry.get<BoardDefinition>();
    RequireValid(board.RivalMinScore <= board.RivalMaxScore, "RivalMinScore is above RivalMaxScore");
    boards[id] = RivalRows(id, board, players);
  });

  handlers["leaderboard.list"] = {.apply = std::bind_front(List, boards)};
  handlers["leaderboard.write"] = {.apply = std::bind_front(Write, boards)};
  handlers["friends.list"] = {.apply = std::bind_front(ListFriends, LoadSimulatedPlayers(catalogue, true))};
}

}  // namespace Ostrel
