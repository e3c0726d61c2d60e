// The kinds of thing that a cell can hold.
#pragma once

#include "board/level/JellyTargetTypes.h"

namespace Tamsel {

// The value of a kind is its index in `kJellyBoardItemTypeNames`, so a new kind needs a name at
// the same place there.
enum class JellyBoardItemTypes : uint8_t {
  Regular,
  Cage,
  Button,
  ColorPicker,
  Bomb,
  Fireworks,
  Watermelon,
  Polaroid,
  Donut,
  DonutV2,
  Chocolate
};

// Cell texts are read and written with these names, so renaming one changes the text format.
inline constexpr std::array<std::string_view, 11> kJellyBoardItemTypeNames{
    "Regular",    "Cage",     "Button", "ColorPicker", "Bomb",     "Fireworks",
    "Watermelon", "Polaroid", "Donut",  "DonutV2",     "Chocolate"};

constexpr std::string_view ToString(JellyBoardItemTypes type) {
  return kJellyBoardItemTypeNames[static_cast<size_t>(type)];
}

}  // namespace Tamsel
