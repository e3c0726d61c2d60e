// Each place in the levels pays once and moves the player on once, whatever order the wins of those places
// arrive in: a win whose place the player has passed is paid already, and one from a place ahead waits for
// the wins before it, unless its device keeps none of them.
#include "BackendFixture.h"
#include "platform/backend/records/RecordJson.h"

namespace Ostrel {
namespace {

constexpr int64_t kStartLevel = 5;
constexpr int64_t kStartCoins = 100;

/// A win of the level at that place, paying ten coins a level, or of a replay round past level 7.
LevelWin Win(int64_t level, int64_t round = 0) {
  return {.PlaceLevel = level,
          .PlaceRound = round,
          .LastLevel = level == 7 && round == 0,
          .CountsStreak = true,
          .Coins = 10 * level + round,
          .Collected = {{"Jelly_collected", 2}}};
}

/// The same win from a device that keeps none of an earlier place: those that have not arrived never will.
LevelWin NoneBefore(LevelWin win) {
  win.NoneKeptBefore = true;
  return win;
}

struct Arrivals {
  const char* name;
  std::vector<LevelWin> wins;
  LevelPlace reached;
  int64_t paid = 0;
  int moves = 0;
};

std::ostream& operator<<(std::ostream& out, const Arrivals& arrivals) { return out << arrivals.name; }

struct LevelWinsTest : BackendFixture, testing::WithParamInterface<Arrivals> {};

TEST_P(LevelWinsTest, EachPlaceIsPaidAndPassedOnce) {
  const Arrivals& arrivals = GetParam();
  Await(be.stats.UpdateStatsAsync({{"current_level", kStartLevel}}));
  const auto stat = [&](const char* name) { return be.stats.PublicStats().ValueOr(name); };

  for (const LevelWin& win : arrivals.wins) {
    Await(be.economy.BookLevelWinAsync(win));
    Await(be.stats.RefreshAsync());
    // The level reached is the stat's value and its highest alike, however far the wins have come.
    EXPECT_EQ(stat("current_level").Value, stat("current_level").Max);
  }
  EXPECT_EQ(LevelPlace::Of(be.stats.PublicStats()), arrivals.reached);
  EXPECT_EQ(be.economy.Balance("coins"), kStartCoins + arrivals.paid);
  EXPECT_EQ(stat("win-streak").Value, arrivals.moves);
  // The items of every win were collected, paid or not.
  EXPECT_EQ(stat("Jelly_collected").Value, 2 * static_cast<int64_t>(arrivals.wins.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LevelWinsTest,
    testing::Values(Arrivals{"InOrder", {Win(5), Win(6)}, {7, 0}, 50 + 60, 2},
                    Arrivals{"Reversed", {Win(6), Win(5)}, {7, 0}, 50 + 60, 2},
                    Arrivals{"ThreeAnyhow", {Win(7), Win(5), Win(6)}, {8, 1}, 50 + 60 + 70, 3},
                    // The place was won twice, as after a level played again.
                    Arrivals{"TheSamePlaceTwice", {Win(5), Win(5), Win(6)}, {7, 0}, 50 + 60, 2},
                    Arrivals{"APlacePassed", {Win(6), Win(5), Win(5)}, {7, 0}, 50 + 60, 2},
                    Arrivals{"TwoWaitingForOnePlace", {Win(6), Win(6), Win(5)}, {7, 0}, 50 + 60, 2},
                    // Level 5's win may still come: the player is not moved past it.
                    Arrivals{"AGapNotYetFilled", {Win(5), Win(7), Win(8, 1)}, {6, 0}, 50, 1},
                    // Level 5's win was lost for good: the levels played are paid, the lost one is not.
                    Arrivals{"ALostPlaceSkipped", {NoneBefore(Win(6))}, {7, 0}, 60, 1},
                    Arrivals{"ThoseWaitingFollowOverTheGaps",
                             {Win(6), Win(8, 2), NoneBefore(Win(8, 1))},
                             {8, 3},
                             60 + 81 + 82,
                             3},
                    Arrivals{
                        "AWinAheadOfItWaitsOn", {Win(7), NoneBefore(Win(6)), Win(8, 2)}, {8, 1}, 60 + 70, 2},
                    Arrivals{"TheLostWinComingLatePaysNothing", {NoneBefore(Win(6)), Win(5)}, {7, 0}, 60, 1},
                    Arrivals{"TheRoundsAnyhow",
                             {Win(8, 2), Win(6), Win(5), Win(8, 1), Win(7), Win(8, 1)},
                             {8, 3},
                             50 + 60 + 70 + 81 + 82,
                             5}),
    [](const testing::TestParamInfo<Arrivals>& info) { return info.param.name; });

// The place is sent, and waits in the save, under the keys that saves made earlier hold.
TEST(LevelWinJson, KeepsThePlaceUnderLevelAndRound) {
  const Json stored = Json::parse(R"({"Level": 9, "Round": 2, "LastLevel": false, "CountsStreak": true,
                                      "Coins": 92, "Collected": {"Jelly_collected": 2}})");
  const auto win = stored.get<LevelWin>();
  EXPECT_EQ(std::tuple(win.PlaceLevel, win.PlaceRound, win.Coins), std::tuple(9, 2, 92));
  EXPECT_EQ(Json(win), stored);
}

}  // namespace
}  // namespace Ostrel
