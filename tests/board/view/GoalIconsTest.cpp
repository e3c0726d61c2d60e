#include "board/view/GoalIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "board/view/jelly/JellyVisualsData.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Texture.h"
#include "support/TestEngine.h"

namespace Tamsel {
namespace {

using enum JellyBlockTypes;

/// Within two shades in each channel, as a picture rendered at another size keeps its flat colours.
bool IsNear(uint32_t pixel, uint32_t colour) {
  constexpr int kShades = 2;
  for (const int shift : {0, 8, 16, 24}) {
    const int difference =
        static_cast<int>((pixel >> shift) & 0xff) - static_cast<int>((colour >> shift) & 0xff);
    if (std::abs(difference) > kShades) return false;
  }
  return true;
}

/// The pixels of one colour in a picture: how many, and the moments of their spread, which tell an outline
/// whatever its size and place.
struct ColourPatch {
  static constexpr std::array<std::pair<int, int>, 7> kOrders{
      {{2, 0}, {0, 2}, {1, 1}, {3, 0}, {0, 3}, {2, 1}, {1, 2}}};

  ColourPatch(const Bitmap& picture, uint32_t colour) {
    std::vector<Vec2> points;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x)
        if (IsNear(picture.Row(y)[x], colour))
          points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    pixels = static_cast<double>(points.size());
    if (points.empty()) return;
    Vec2 centre{0};
    for (const Vec2 point : points) centre += point / static_cast<float>(points.size());
    for (size_t at = 0; const auto [p, q] : kOrders) {
      double sum = 0;
      for (const Vec2 point : points)
        sum += std::pow(point.x - centre.x, p) * std::pow(point.y - centre.y, q);
      outline[at++] = sum / std::pow(pixels, 1 + (p + q) / 2.0);
    }
  }

  double pixels = 0;
  std::array<double, kOrders.size()> outline{};
};

/// The colour that most of a mark is filled with.
uint32_t FillOf(const Bitmap& mark) {
  std::map<uint32_t, int> counts;
  for (const uint32_t pixel : mark.pixels)
    if (pixel >> 24 == 0xff) ++counts[pixel];
  return std::ranges::max_element(counts, {}, &std::pair<const uint32_t, int>::second)->first;
}

// A player who cannot tell the colours apart matches a goal to its blocks by their marks, so each jelly on
// the goal's icon is pressed with its colour's mark: the same outline in the same colours, large enough to
// read.
TEST(GoalIconsTest, TheJellyGoalWearsItsColoursMarksAsTheirBlocksDo) {
  // A quarter of the icon is about 15 pixels on the goal panel of a window 540 wide. The outlines of any two
  // marks differ by 0.01 or more in one of their moments, and one mark at two sizes by less than 0.001.
  constexpr double kLeastAcross = 0.25, kSameOutline = 0.002;
  TestEngine test;
  const JellyVisualsData visuals = JellyVisualsData::Load();
  const Bitmap icon = test.engine.Sprites().Get(GoalIconSprite(JellyTargetTypes::Jelly)).texture->paint();
  for (const JellyBlockTypes colour : {Red, Yellow, Blue}) {
    const Bitmap mark = test.engine.Sprites().Get(visuals.Of(colour).Mark).texture->paint();
    const uint32_t fill = FillOf(mark);
    const ColourPatch onBlock(mark, fill), onIcon(icon, fill);
    ASSERT_GT(onIcon.pixels, 0) << ToString(colour) << " wears no mark in its blocks' colours";

    const double across = std::sqrt(onIcon.pixels / onBlock.pixels) * mark.size.x / icon.size.x;
    EXPECT_GE(across, kLeastAcross) << ToString(colour);
    for (size_t at = 0; at < onBlock.outline.size(); ++at)
      EXPECT_NEAR(onIcon.outline[at], onBlock.outline[at], kSameOutline)
          << ToString(colour) << ", moment " << at;
  }
}

}  // namespace
}  // namespace Tamsel
