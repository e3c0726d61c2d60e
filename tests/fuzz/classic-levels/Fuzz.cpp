// A level of the classic mode: refused with a `DataError`, or one whose cells read as items and whose supply
// deals pieces whose blocks read as items too.
#include "classic/rules/ItemToken.h"
#include "classic/rules/LevelData.h"
#include "classic/rules/RandomSpawnerFromPool.h"
#include "fuzz/FuzzSupport.h"

using namespace Tamsel;
using namespace Tamsel::Classic;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Run& run = Fuzz::Run::Current();
  run.Begin();
  static const GamePieceShapes shapes = GamePieceShapes::Load();
  const std::string_view text = Fuzz::TextOf(data, size);
  std::optional<LevelData> level;
  try {
    level = LevelData::Parse(text, shapes);
  } catch (const DataError&) {
    return 0;
  }

  for (const std::string& cell : level->BoardData.Board) {
    if (!cell.empty()) ItemToken::ParseCell(cell);
  }
  RandomSource random(std::hash<std::string_view>{}(text));
  const size_t scripted = level->SpawnerData.SpawnerSequence.size();
  RandomSpawnerFromPool supply(
      run.log, shapes, [](const GamePieceShapeData&) { return true; }, level->SpawnerData, random);
  for (int index = 0; index < static_cast<int>(std::min<size_t>(scripted, 8)) + 3; ++index) {
    const GeneratedPiece piece = supply.GeneratePiece(index);
    // A scripted piece with too few or too many texts is made of plain blocks.
    for (const std::string& cell : piece.Content) ItemToken::ParseCell(cell);
  }
  return 0;
}
