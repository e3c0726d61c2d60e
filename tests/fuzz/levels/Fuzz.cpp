// A jelly level, as a chunk of the catalogue holds it: refused with a `DataError`, or playable. A few moves,
// boosters and a shuffle show that the rules can set it up; the input picks where they go.
#include "board/rules/LevelSimulation.h"
#include "fuzz/FuzzSupport.h"

using namespace Tamsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Run::Current().Begin();
  const std::string_view text = Fuzz::TextOf(data, size);
  std::optional<LevelData> level;
  try {
    level = LevelData::Parse(text);
  } catch (const DataError&) {
    return 0;
  }

  Fuzz::Expect(!level->LevelTarget.Targets.empty(), "a level that reads has a goal");
  uint64_t choices = std::hash<std::string_view>{}(text);
  const auto choose = [&](int count) {
    const int choice = static_cast<int>(choices % static_cast<uint64_t>(count));
    choices = choices / static_cast<uint64_t>(count) + 0x9e3779b97f4a7c15u;
    return choice;
  };
  const auto& board = level->BoardData;
  LevelSimulation simulation(*level, choices, choose(2) == 1);
  using enum LevelSimulation::Status;
  for (int move = 0; move < 8 && simulation.CurrentStatus() == Playing; ++move) {
    if (move == 4) {
      simulation.UseBooster(static_cast<Booster>(choose(3)),
                            {choose(board.BoardWidth()), choose(board.BoardHeight())});
    } else if (move == 6) {
      simulation.Shuffle();
    } else if (const int column = choose(board.BoardWidth()); simulation.CanDrop(column)) {
      simulation.Drop(column);
    }
  }
  Fuzz::Expect(simulation.MovesLeft() >= 0, "a level never has fewer than no moves left");
  return 0;
}
