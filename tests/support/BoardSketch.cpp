/*
 * Translates between sketches, the cell texts that boards are built from, and board states, and
 * builds levels around such boards. Reading goes from a sketch through `CellTexts` to a board, and
 * `Of` writes a board back as a sketch. Both directions share the two tables below, so a change to
 * either table changes reading and writing together. Sketches start with the top row while boards
 * count y from the bottom, so both directions flip the rows.
 */
#include "support/BoardSketch.h"

#include <fmt/core.h>

#include "board/rules/spawning/JellySpawnerAlgorithm.h"
#include "board/rules/state/CellText.h"

namespace Tamsel {

namespace {
// A letter's position is the numeric value of its `JellyBlockTypes`, so the order must follow that
// enum.
constexpr std::string_view kColorLetters = "RGBYPOLVX";
constexpr std::pair<std::string_view, Booster> kBoosterWords[] = {
    {"bomb", Booster::Bomb}, {"picker", Booster::ColorPicker}, {"fireworks", Booster::Fireworks}};

std::string SketchOf(const CellState& cell) {
  if (!cell) return ".";
  for (const auto& [word, booster] : kBoosterWords) {
    if (cell->Booster == booster) return std::string(word);
  }
  std::string text;
  if (cell->Regular) {
    for (const auto color : cell->Regular->Colors()) text += kColorLetters[static_cast<size_t>(color)];
    // A single block fills all four quarters, so "RRRR" is shortened to "R".
    if (cell->Regular->GetJellyBlocksCount() == 1) text.resize(1);
  }
  // The obstacle is what follows the underscore in the cell text: "Red,Red,Red,Red_Cage-2" gives
  // "R_Cage-2".
  return cell->Special ? text + "_" + Split(ToCellText(cell), '_')[1] : text;
}
}  // namespace

std::string BoardSketch::CellText(std::string_view cell) {
  if (cell == ".") return "";
  for (const auto& [word, booster] : kBoosterWords) {
    if (cell == word) return std::string(BoosterName(booster));
  }
  const auto parts = Split(cell, '_');
  const std::string obstacle = parts.size() > 1 ? parts[1] : "";
  // An obstacle without jelly, as "_Cage-2", has nothing before the underscore and keeps that
  // form.
  if (parts[0].empty()) return "_" + obstacle;
  JellyColors colors;
  for (size_t i = 0; i < colors.size(); ++i) {
    // The letters repeat until the four quarters are filled: "R" gives R, R, R, R and "RG" gives
    // R, G, R, G.
    colors[i] = static_cast<JellyBlockTypes>(kColorLetters.find(parts[0][i % parts[0].size()]));
  }
  return ToCellText(colors) + obstacle;
}

BoardItemContainerState BoardSketch::Piece(std::string_view cell) { return *ParseCellText(CellText(cell)); }

Grid<std::string> BoardSketch::CellTexts(std::string_view sketch) {
  const auto rows = Split(sketch, '/');
  // The first row sets the width, and a later row with fewer cells throws at `at` below.
  Grid<std::string> texts(static_cast<int>(Words(rows[0]).size()), static_cast<int>(rows.size()));
  for (const Vec2Int at : texts.Coordinates())
    texts[at] = CellText(Words(rows[rows.size() - 1 - at.y]).at(at.x));
  return texts;
}

BoardState BoardSketch::Board(std::string_view sketch) {
  return {CellTexts(sketch), {{{JellyTargetTypes::Polaroid, 3}}}};
}

std::string BoardSketch::Of(const BoardState& board) {
  std::string sketch;
  for (int y = board.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < board.Width(); ++x) sketch += SketchOf(board[{x, y}]) + " ";
    if (y > 0) sketch += "/ ";
  }
  return std::string(Trim(sketch));
}

std::string BoardSketch::Of(const GoalCounts& counts) {
  std::string text;
  counts.ForEach(
      [&](JellyTargetTypes type, int count) { text += fmt::format("{0}={1} ", ToString(type), count); });
  return std::string(Trim(text));
}

LevelData BoardSketch::Level(Grid<std::string> cellTexts) {
  LevelData level;
  level.Level = 1;
  level.BoardData = {std::move(cellTexts)};
  // One goal of 500 for each target type, against the 30 moves set below.
  for (size_t i = 0; i < kJellyTargetTypeNames.size(); ++i)
    level.LevelTarget.Targets.push_back({static_cast<JellyTargetTypes>(i), 500});
  for (int shape = 0; shape < std::ssize(kPieceShapes); ++shape)
    level.SpawnerData.SpawnerShapesProbabilities.push_back({shape, 1});
  for (int color = 0; color < 5; ++color)
    level.SpawnerData.ColorProbabilities.push_back({static_cast<JellyBlockTypes>(color), 3});
  level.SpawnerData.MoveLimit = level.SpawnerData.MovesLeft = 30;
  return level;
}

Grid<std::string> BoardSketch::RandomCellTexts(uint64_t seed, int width, int height, int filledRows) {
  static constexpr std::array kObstacles{"Cage",  "Button",  "Watermelon", "Polaroid",
                                         "Donut", "DonutV2", "Chocolate"};
  RandomSource random(seed);
  JellySpawnerData pool = Level({}).SpawnerData;
  pool.ColorProbabilities.push_back({JellyBlockTypes::Robot, 2});
  JellySpawnerAlgorithm spawner(pool, random);

  Grid<std::string> texts(width, height);
  // Row 0 is the bottom, so filling the lowest `filledRows` rows leaves the empty cells on top.
  // `filledRows` must not exceed `height`.
  for (const Vec2Int at : GridCoordinates({width, filledRows})) {
    const int kind = random.Range(0, 12);
    if (kind == 0) {
      texts[at] = BoosterName(random.Pick(kBoosterWords).second);
      continue;
    }
    // Kind 0 was a booster; 1 and 2 are an obstacle alone, 3 is jelly with an obstacle, and
    // anything higher is plain jelly. The text so far ends in an underscore, so the obstacle is
    // simply appended, as in "_Cage-2".
    texts[at] = kind <= 2 ? "_" : spawner.GeneratePiece(0);
    if (kind > 3) continue;
    texts[at] += random.Pick(kObstacles);
    texts[at] += fmt::format("-{0}", random.Range(1, 4));
  }
  return texts;
}

}  // namespace Tamsel
