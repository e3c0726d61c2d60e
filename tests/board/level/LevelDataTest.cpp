/*
 * Checks how the text of a level is read: a good one field by field, then odd ones that must pass
 * and bad ones that must be refused. The cases start from one sample level and change a single
 * value through a JSON pointer, so a failure points at that value.
 */
#include "board/level/LevelData.h"

#include <gmock/gmock.h>

#include "platform/base/Json.h"

namespace Tamsel {
namespace {

// The board needs 6 x 2 = 12 cells but lists 13; the surplus one is ignored. Goal types appear
// both as a name in lower case and as a number.
constexpr char kLevel[] = R"({
  "level": 12, "difficulty": "Hard",
  "boardData": {"boardWidth": 6, "boardHeight": 2, "board": [
    "_Donut-1", "", "", "", "", "",
    "Red,Red,Blue,Blue_cage-2", "pre_level_booster_bomb", "", "", "", "", "ignored"]},
  "jellyLevelTarget": {"targets": [{"type": "jelly", "amount": 5}, {"type": "3", "amount": 1}]},
  "levelRewards": {"coins": {"baseAmount": 50, "movesMultiplier": 10}},
  "jellySpawnerData": {"spawnerShapesProbability": {"1": 2, "0": 1}, "moveLimit": 4,
                       "colorProbability": {"Yellow": 1, "Blue": 3}}})";

// Parses the sample afresh, so no case sees another's change. A key that the sample lacks, such as
// spawnerSequence, is added by the assignment.
std::string LevelWith(const char* pointer, const Json& value) {
  Json record = Json::parse(kLevel);
  record[Json::json_pointer(pointer)] = value;
  return record.dump();
}

TEST(LevelData, ReadsALevel) {
  LevelData level = LevelData::Parse(kLevel);
  EXPECT_EQ(level.Difficulty, LevelDifficulty::Hard);
  // The first row of the text is the top of the board, so its first cell is at y = 1 and not at 0.
  EXPECT_EQ((level.BoardData.Board[{0, 1}]), "_Donut-1");
  // The bottom row, y = 0, has its first two cells filled, which makes x = 2 the first empty one.
  EXPECT_EQ(level.BoardData.FindFirstEmptyCellCoordinates(), Vec2Int(2, 0));
  EXPECT_EQ(level.LevelTarget.ToString(), "Jelly : 5 : False\nCage : 1 : False\n");
  // The order of the text is kept; sorted by name, Blue would come first.
  EXPECT_EQ(level.SpawnerData.ColorProbabilities[0].Value, JellyBlockTypes::Yellow);
  // The base amount plus the multiplier for each move of the limit: 50 + 10 * 4 = 90.
  EXPECT_EQ(level.GetLevelCompletionCoinRewardCount(), 90);
  level.LevelRewards.clear();
  // Without a coin reward the result is -1, which cannot be mistaken for a reward of 0.
  EXPECT_EQ(level.GetLevelCompletionCoinRewardCount(), -1);
}

TEST(LevelData, AcceptsWhatIsOddButPlayable) {
  // Includes values at the edge of what is allowed, such as a count of 99, and a width of 6.0,
  // which is a whole number although written as a fraction.
  const std::pair<const char*, Json> cases[] = {
      {"/boardData/boardHeight", 1},
      {"/boardData/boardWidth", 6.0},
      {"/boardData/board/1", nullptr},
      {"/boardData/board/1", "_Cage-0"},
      {"/boardData/board/1", "_Cage-2-more_and more"},
      {"/boardData/board/1", "_Donut-12"},
      {"/boardData/board/1", "_Chocolate-99"},
      {"/jellySpawnerData/spawnerSequence", {"_Cage-12"}},
      {"/jellyLevelTarget/targets/0/amount", 0},
      // Met from the start, so the first move wins.
      {"/jellyLevelTarget/targets", Json::parse(R"([{"type": "Jelly", "amount": 0}])")},
      {"/jellySpawnerData/moveLimit", 99'999},
  };
  for (const auto& [pointer, value] : cases) {
    EXPECT_NO_THROW(LevelData::Parse(LevelWith(pointer, value))) << pointer << " = " << value;
  }
}

TEST(LevelData, RefusesABadLevelByNameAndField) {
  // Each row gives the pointer, the bad value and a part of the message that must lead a level's
  // author to the field. The height of 2'000'000'000 times 6 overflows a 32-bit int, and must
  // still be refused for holding only 13 cells.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"/difficulty", "hard", "difficulty"},
      {"/boardData", nullptr, "boardData: is missing"},
      {"/boardData/boardWidth", 5, "boardWidth"},
      {"/boardData/boardWidth", "6", "boardWidth"},
      {"/boardData/boardWidth", 6.5, "boardWidth"},
      {"/boardData/boardHeight", 2'000'000'000, "boardData.board: holds 13"},
      {"/boardData/board/1", "Red,Red,Red,Blue_", "board[1]"},
      {"/boardData/board/1", "Red,Red,Blue,Blue", "board[1]"},
      {"/boardData/board/1", "Red,Blue_", "board[1]"},
      {"/boardData/board/7", "Red,Red,Teal,Teal_", "board[7]: Could not parse Teal"},
      {"/boardData/board/1", "_Bomb-1", "board[1]"},
      {"/boardData/board/1", "_Cage", "board[1]"},
      {"/boardData/board/1", "booster_hammer", "board[1]"},
      {"/boardData/board/1", "_Polaroid-1", "needs a Polaroid goal"},
      {"/boardData/board/1", "Red,Red,Robot,Robot_", "needs a Robot goal"},
      {"/jellyLevelTarget/targets/1/type", "Robots", "type: Robots is not part of"},
      {"/jellyLevelTarget/targets/1/type", "Jelly", "targets[1]: repeats"},
      {"/jellyLevelTarget/targets/1/amount", -1, "amount"},
      {"/jellyLevelTarget/targets", Json::array(), "targets: needs a goal"},
      {"/boardData/board/0", "_Donut-2147483647", "board[0]: 2147483647 is not from 0 to 99"},
      {"/boardData/board/0", "_Donut-100", "board[0]"},
      {"/jellySpawnerData/spawnerSequence", {"_Cage-100"}, "spawnerSequence[0]"},
      {"/levelRewards/coins/baseAmount", -1, "coins.baseAmount"},
      {"/jellySpawnerData/moveLimit", 0, "moveLimit"},
      {"/jellySpawnerData/spawnerSequence", {""}, "spawnerSequence[0]"},
      {"/jellySpawnerData/spawnerShapesProbability", Json::object(), "needs a weight above 0"},
      {"/jellySpawnerData/spawnerShapesProbability/8", 1, "spawnerShapesProbability.8"},
      {"/jellySpawnerData/spawnerShapesProbability/5", 0, "Not enough colors to support shape 3"},
      {"/jellySpawnerData/colorProbability/Blue", 0, "Not enough colors"},
      {"/jellySpawnerData/colorProbability/blue", 1, "twice"},
      {"/jellySpawnerData/colorProbability/Robot", 1, "needs a Robot goal"},
  };
  for (const auto& [pointer, value, message] : cases) {
    const std::string text = LevelWith(pointer, value);
    EXPECT_THAT([&] { LevelData::Parse(text); },
                testing::ThrowsMessage<DataError>(
                    testing::AllOf(testing::StartsWith("Level 12"), testing::HasSubstr(message))))
        << pointer << " = " << value;
  }
  // Text that breaks off yields no level number, so only the type of the error is checked.
  EXPECT_THROW(LevelData::Parse("{\"level\": "), DataError);
}

}  // namespace
}  // namespace Tamsel
