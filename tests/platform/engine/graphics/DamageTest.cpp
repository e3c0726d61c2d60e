#include "platform/engine/graphics/Damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Ostrel {
namespace {

/// A window of 100 by 100 pixels that shows a canvas of 200 by 200 units.
const Rect kView{{0, 0}, {200, 200}};
constexpr Vec2Int kPixels{100, 100};
constexpr int kMargin = 1;

/// Squares 10 units wide, given by their lower left corners in canvas units, or larger rectangles.
DrawList Squares(const std::vector<Rect>& squares) {
  DrawList list;
  for (const Rect& square : squares) list.AddRect({}, square, Color::FromRgb(0xffffff));
  return list;
}

Rect Square(Vec2 corner) { return {corner, corner + 10.f}; }

/// A row of squares that stays in every picture, and more after it.
std::vector<Rect> Row(std::vector<Rect> more = {}) {
  std::vector<Rect> squares;
  for (int i = 0; i < 12; ++i) squares.push_back(Square({15.f * i, 100}));
  squares.insert(squares.end(), more.begin(), more.end());
  return squares;
}

TEST(DamageTest, FindsTheAreasThatChangedApartFromOneAnother) {
  const Rect whole{{0, 0}, {100, 100}};
  struct Case {
    const char* name;
    std::vector<Rect> before, after;
    std::vector<Rect> areas;
  };
  const std::vector<Case> cases{
      {"alike", Row(), Row(), {}},
      {"one square moves", Row({Square({20, 20})}), Row({Square({24, 20})}), {{{9, 9}, {18, 16}}}},
      // Shapes that the window keeps are found past one that was added before them, or taken away.
      {"one square added in front while the last moves",
       Row({Square({160, 20})}),
       [] {
         auto corners = Row({Square({160, 24})});
         corners.insert(corners.begin(), Square({20, 20}));
         return corners;
       }(),
       {{{9, 9}, {16, 16}}, {{79, 9}, {86, 18}}}},
      {"one square taken from the middle",
       Row(),
       [] {
         auto corners = Row();
         corners.erase(corners.begin() + 5);
         return corners;
       }(),
       {{{36, 49}, {44, 56}}}},
      {"two squares far apart",
       Row({Square({20, 20}), Square({160, 20})}),
       Row({Square({20, 24}), Square({160, 24})}),
       {{{9, 9}, {16, 18}}, {{79, 9}, {86, 18}}}},
      // Areas that would overlap are joined, so that no pixel is drawn twice.
      {"two squares side by side",
       Row({Square({20, 20}), Square({32, 20})}),
       Row({Square({20, 24}), Square({32, 24})}),
       {{{9, 9}, {22, 18}}}},
      // Joining the second and third reaches the first, which they did not overlap alone.
      {"a join that reaches an area found before",
       Row({Square({20, 40}), {{60, 10}, {70, 70}}, {{30, 10}, {65, 20}}}),
       Row({Square({20, 44}), {{60, 12}, {70, 72}}, {{30, 12}, {65, 22}}}),
       {{{9, 4}, {36, 37}}}},
      {"most of the window", Row(), Row({{{0, 0}, {200, 140}}}), {whole}},
  };
  for (const Case& each : cases) {
    std::vector<Rect> found =
        ChangedAreas(Squares(each.before), Squares(each.after), kView, kPixels, kMargin);
    EXPECT_EQ(found, each.areas) << each.name;
  }
}

TEST(DamageTest, LeavesNoPixelOutsideTheAreasChangedAndDrawsNoneTwice) {
  // Squares that drift at different speeds, and one that comes and goes, over the row that stays.
  for (int frame = 1; frame < 40; ++frame) {
    const auto corners = [](int at) {
      std::vector<Rect> more{Square({3.f * at, 10}), Square({150 - 2.f * at, 40}), Square({100, 2.5f * at})};
      if (at % 3 == 0) more.push_back(Square({60, 60}));
      return Row(more);
    };
    const DrawList before = Squares(corners(frame - 1)), after = Squares(corners(frame));
    const std::vector<Rect> areas = ChangedAreas(before, after, kView, kPixels, kMargin);
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(areas[i].Overlaps(areas[j])) << frame;
    }
    for (const DrawList* list : {&before, &after}) {
      for (const DrawList::Shape& shape : list->Shapes()) {
        const bool kept =
            std::ranges::any_of(before.Shapes(), [&](const auto& old) { return old == shape; }) &&
            std::ranges::any_of(after.Shapes(), [&](const auto& fresh) { return fresh == shape; });
        if (kept) continue;
        const Rect pixels{shape.bounds.min / 2.f, shape.bounds.max / 2.f};
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return area.Encloses(pixels); }))
            << "frame " << frame;
      }
    }
  }
}

}  // namespace
}  // namespace Ostrel
