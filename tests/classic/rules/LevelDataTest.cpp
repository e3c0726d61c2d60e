/*
 * Checks how a level is read from its JSON text and which levels are refused, and that the shipped
 * content can be played. Parsing needs the shapes, because a level names its pieces by shape id.
 * One small valid level serves as the base: it is read as it stands, and then broken in one place
 * at a time to see the reason given. The last tests go through the shipped levels, shapes and
 * classes of difficulty themselves.
 */
#include "classic/rules/LevelData.h"

#include <gmock/gmock.h>

#include <set>

#include "classic/rules/GamePieceDifficulties.h"
#include "classic/rules/ItemToken.h"
#include "platform/base/Strings.h"

namespace Tamsel::Classic {
namespace {

using enum BoardItemType;

// The board lists its top row first, and an empty string is a hole. The only lowercase block is in
// the board, as the sequence writes Block, so replacing that word below changes a single cell.
constexpr char kLevel[] = R"({"level": 7, "difficulty": "Hard",
  "boardData": {"boardWidth": 2, "boardHeight": 2, "board": ["", ",,,", ",block,,", "grass,,,"]},
  "levelTarget": {"targets": [{"type": "STAR", "amount": 3}]},
  "levelRewards": {"coins": {"baseAmount": 50, "movesMultiplier": 10}},
  "spawnerData": {"moveLimit": 4, "starProbability": 2.5, "spawnerPiecesProbability": {"5": 1, "0": 0},
                  "spawnerSequence": [{"id": "14", "content": [",star,,", ",Block,,"]}]}})";

TEST(ClassicLevelData, ReadsGoalsPiecesAndRewards) {
  const LevelData level = LevelData::Parse(kLevel, GamePieceShapes::Load());
  // On a board 2 wide and 2 high, x 1 and y 0 is the last of the four entries.
  EXPECT_EQ((level.BoardData.Board[{1, 0}]), "grass,,,");
  EXPECT_EQ(level.LevelTarget.ToString(), "Star : 3 : False\n");
  EXPECT_EQ(level.SpawnerData.SpawnerSequence.at(0).Content.at(0), ",star,,");
  // The shape 5 stays first, as in the text, though 0 would sort before it.
  EXPECT_EQ(level.SpawnerData.SpawnerPiecesProbabilities.at(0).Value, "5");
  EXPECT_EQ(level.SpawnerData.StarProbability, 2.5f);
  // 50 as the base and 10 for each of the 4 moves of the limit make 90.
  EXPECT_EQ(level.GetLevelCompletionCoinRewardCount(), 90);
  // Met from the start, so the first piece wins.
  EXPECT_NO_THROW(
      LevelData::Parse(ReplaceAll(kLevel, "\"amount\": 3", "\"amount\": 0"), GamePieceShapes::Load()));
}

TEST(ClassicLevelData, RefusesWhatCannotBePlayed) {
  // Each replacement leaves valid JSON, so the refusal comes from the rules of a level. The block
  // stands at 0,0 with a hole above it: crayon_1:0_2 would reach to x 2, off the board, and
  // crayon_0:1_1 goes up into the hole. A weight of 0 is allowed for one shape, but not for all of
  // them.
  const struct {
    const char *from, *to, *reason;
  } cases[] = {
      {",block,,", "block,,", "board[2]: Cell state isn't following a known format block,,"},
      {"block", "oyster_x", "OysterBoardItem data is not in correct format: oyster_x"},
      {"block", "box", "a count of at least 0"},
      {"block", "box_4", "a count of at most 3"},
      {"block", "13", "a known item kind"},
      {"block", "drill_0:0_5", "a direction"},
      {"block", "drill_1:0_0", "a count of at least 1"},
      {"block", "drill_-1:0_5", "the Drill reaches off the board"},
      {"block", "crayon_1:0_2", "the Crayon reaches off the board"},
      {"grass", "jar", "the Jar reaches off the board"},
      {"block", "crayon_0:1_1", "the Crayon reaches into a hole"},
      {"block,,\", \"grass,,,", "crayon_1:0_1,,\", \"grass,box_0,,", "lies on another item"},
      {",block,,", ",block,box_0,", "the Box lies on another item"},
      {"STAR", "Stars", "type: Stars is not part of the enum values of BoardItemLayerType"},
      {"\"14\"", "\"99\"", "spawnerSequence[0]: there is no shape"},
      {"\"5\": 1", "\"x\": 1", "spawnerPiecesProbability: there is no shape"},
      {"\"5\": 1", "\"5\": 0", "needs a weight above 0"},
      {",star,,", ",jar,,", "a piece cannot hold a Jar"},
      {"\"moveLimit\": 4", "\"moveLimit\": 0", "moveLimit"},
      {"[{\"type\": \"STAR\", \"amount\": 3}]", "[]", "levelTarget.targets: needs a goal"},
      {"levelTarget", "jellyLevelTarget", "Level 7 is invalid: levelTarget: is missing"},
  };
  const GamePieceShapes shapes = GamePieceShapes::Load();
  for (const auto& refused : cases) {
    // The message is matched in part, so a case names only the words that tell its reason from the
    // others.
    EXPECT_THAT([&] { LevelData::Parse(ReplaceAll(kLevel, refused.from, refused.to), shapes); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(refused.reason)));
  }
}

TEST(ClassicItemToken, NamesItsKindAndParameters) {
  // A box takes one hit more than its number, so BOX_2 has 3, while a curtain or a drill takes the
  // number as it is. The order follows the hits and is 1 when it is absent or not a number, as in
  // curtain_12_x. A drill has its direction before both. Upper and lower case are the same.
  const struct {
    const char* token;
    BoardItemType type;
    int hits, order;
  } cases[] = {
      {"BOX_2", Box, 3, 1},
      {"3", Star, 1, 1},
      {"pebble_9", Block, 1, 1},
      {"booster_rowfiller", Block, 1, 1},
      {"curtain_12_x", Curtain, 12, 1},
      {"curtain_12_2", Curtain, 12, 2},
      {"drill_0:-1_7_3", Drill, 7, 3},
      {"jar", Jar, 4, 1},
  };
  for (const auto& [text, type, hits, order] : cases) {
    const ItemToken token = ItemToken::Parse(text);
    EXPECT_EQ(std::tuple(token.Type, token.Hits, token.CollectionOrder), std::tuple(type, hits, order))
        << text;
  }
}

TEST(ClassicContent, TheShippedLevelsHoldEveryKindAndDifficulty) {
  const GamePieceShapes shapes = GamePieceShapes::Load();
  std::set<BoardItemType> kinds;
  std::set<LevelDifficulty> difficulties;
  int number = 0;
  for (const std::string& text : LevelData::ReadShippedTexts()) {
    const LevelData level = LevelData::Parse(text, shapes);
    // The shipped texts must come in the order of their levels, from 1 and without a gap.
    EXPECT_EQ(level.Level, ++number);
    difficulties.insert(level.Difficulty);
    for (const std::string& cell : level.BoardData.Board) {
      // A hole has no layers to parse.
      if (cell.empty()) continue;
      for (const ItemToken& token : ItemToken::ParseCell(cell)) kinds.insert(token.Type);
    }
  }
  // The kinds are gathered over all levels together, so dropping the only level with some kind
  // fails here.
  EXPECT_EQ(kinds.size(), kBoardItemTypeCount);
  EXPECT_EQ(difficulties.size(), 3u);
}

TEST(ClassicContent, TheShapesServeBothGenerators) {
  const GamePieceShapes shapes = GamePieceShapes::Load();
  // A piece that fits nowhere else falls back to these ids, so each must exist among the shapes.
  for (const char* fallback : {"6", "5", "4", "3", "2", "1", "14", "15", "0"})
    EXPECT_TRUE(shapes.Find(fallback));
  EXPECT_EQ(Vec2Int(shapes.At("6").Width(), shapes.At("6").Height()), Vec2Int(1, 3));
  for (const DifficultyStruct& pieceClass : GamePieceDifficulties::Load().Difficulties) {
    // A class needs a shape for at least one of its block counts; the spawning algorithm refuses a
    // class that has none.
    EXPECT_TRUE(std::ranges::any_of(shapes.All, [&](const GamePieceShapeData& shape) {
      return std::ranges::count(pieceClass.BlockCounts, std::ssize(shape.TotalBlockPositions)) > 0;
    }));
  }
}

}  // namespace
}  // namespace Tamsel::Classic
