// Small classic boards for tests, drawn as rows of letters with the top row first.
#pragma once

#include <map>
#include <string>

#include "classic/rules/BoardCellState.h"

namespace Tamsel::Classic {

/// Further letters, each with its cell text.
using Legend = std::map<char, std::string>;

/// Rows are separated by spaces. `#` is a hole, `.` an empty cell, `b` a block, `s` a star, `n` a supernova,
/// `g` grass, `G` a block on grass, a digit a box with that many hits, `v` a vase, `j` a jar, `d` a duck,
/// `o` an open oyster and `c` a closed one.
Grid<std::string> SketchCells(std::string_view rows, Legend legend = {});

CellStateGrid SketchStates(std::string_view rows, Legend legend = {});

/// The top item of each cell in the same letters; also `m` mailbox, `y` crayon, `C` curtain and `D` drill.
std::string Sketch(const CellStateGrid& board);

}  // namespace Tamsel::Classic
