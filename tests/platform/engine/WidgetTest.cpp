/*
 * Checks buttons, layouts, scroll views and a text field by sending pointer, key and text input to
 * a built node tree. Watch gathers the names of clicked buttons in one string, so an unchanged
 * string shows that a tap was blocked or taken for a drag. Tap and Drag take places around the
 * middle of the stage, while raw pointer events are in window pixels.
 */
#include <gmock/gmock.h>

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/TextField.h"
#include "support/TestEngine.h"

namespace Ostrel {
namespace {
using Kind = PointerInput::Kind;

struct WidgetTest : testing::Test, TestEngine {
  void Watch(Node& root) {
    for (Button* button : root.FindAllInChildren<Button>()) {
      button->Listen(button->OnClick, [this, button] { clicks += button->GetNode().Name(); });
    }
  }
  std::string clicks;
};

TEST_F(WidgetTest, TheFrontmostBlockerDecidesWhateverItsAlpha) {
  Node& root = Build(R"(<Node><Node name="B" behaviour="Button" size="200 200"/>
                          <Node name="Veil" size="900 900" blocks="true" alpha="0"/></Node>)");
  Watch(root);
  Tap({0, 0});
  EXPECT_EQ(clicks, "");
  // The higher layer brings B in front of the veil, though the veil comes later in the tree.
  root.At("B").SetSorting(Sorting{SortingLayer::Tutorials});
  engine.Receive(PointerInput{Kind::Down, {270, 480}});
  engine.Receive(PointerInput{Kind::Up, {270, 480}});
  RunFor(0.1f);
  EXPECT_EQ(clicks, "B");
  Drag({0, 0}, {400, 0});
  root.SetTouchable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, "B");
}

TEST_F(WidgetTest, ATallWindowGivesEachEdgeOfASharingNodeItsPartOfTheAddedHeight) {
  Node& root = Build(R"(<Node anchor="fill">
                          <Node name="Middle" anchor="fill" behaviour="ShareHeight" top="0.25" bottom="0.5"/></Node>)");
  const auto edges = [&] {
    const Rect middle = root.At("Middle").WorldRect();
    return std::pair(middle.max.y, middle.min.y);
  };
  const std::pair<Vec2Int, std::pair<float, float>> windows[] = {
      {{540, 960}, {960, -960}},
      {{540, 1200}, {1200 - 120, -1200 + 240}},  // 480 units more
      {{720, 960}, {960, -960}},                 // wider only
  };
  // At 540 by 1200 a pixel is still 2 units, so the height is 2400 instead of 1920; the top edge
  // gives up 0.25 * 480 = 120 and the bottom 0.5 * 480 = 240.
  for (const auto& [pixels, expected] : windows) {
    stage.Resize(pixels);
    EXPECT_EQ(edges(), expected) << pixels.x << "x" << pixels.y;
  }
}

TEST_F(WidgetTest, NestedLayoutsFollowTheirChildren) {
  Node& column = Build(R"(<Column hug="both" spacing="10" padding="5">
      <Row name="Row" hug="both" spacing="20"><Node name="A" size="100 40"/><Node name="B" size="60 80"/></Row>
      <Node name="C" size="50 50"/></Column>)");
  // Row is 100 + 20 + 60 = 180 wide and 80 high; with padding, Column is 190 wide and 80 + 10 + 50
  // + 2 * 5 = 150 high.
  EXPECT_EQ(column.Size(), Vec2(190, 150));
  EXPECT_EQ(column.At("B").WorldPosition(), Vec2(60, 30));
  column.At("B").SetActive(false);
  Step();
  EXPECT_EQ(column.Size(), Vec2(110, 110));
  EXPECT_EQ(column.At("C").WorldPosition(), Vec2(0, -25));
}

TEST_F(WidgetTest, ADragScrollsTheViewOfItsAxisAndCancelsTheTap) {
  Node& root = Build(R"(<ScrollView axis="horizontal" size="600 600"><Node name="Content" size="1800 600">
      <ScrollView name="List" size="600 600"><Node name="Content" anchor="fill-top" pivot="top" size="0 3000">
        <Node name="B" behaviour="Button" anchor="fill"/></Node></ScrollView></Node></ScrollView>)");
  Watch(root);
  auto &pages = root.Get<ScrollView>(), &list = root.At("List").Get<ScrollView>();

  Drag({0, -100}, {0, 100});
  const float released = list.NormalizedPosition();
  RunFor(3);
  // The list glides on after the release; the value falls because 1 is the top.
  EXPECT_LT(list.NormalizedPosition(), released);
  EXPECT_EQ(pages.NormalizedPosition(), 0.5f);

  list.SetNormalizedPosition(1);
  Drag({0, 100}, {0, -100});
  // Pulled down at the top, the list goes past 1 and must then spring back and come to rest.
  EXPECT_GT(list.NormalizedPosition(), 1);
  RunFor(1);
  EXPECT_NEAR(list.NormalizedPosition(), 1, 1e-4);
  EXPECT_FALSE(engine.IsBusy());

  // This drag is mostly sideways, so it goes to the outer view although it starts over the list
  // and its button.
  Drag({0, 0}, {100, 10});
  EXPECT_LT(pages.NormalizedPosition(), 0.5f);
  EXPECT_EQ(clicks, "");
}

TEST_F(WidgetTest, AFieldTakesWholeCharactersAndNoMarkup) {
  auto& field =
      Build(R"(<TextField size="500 120" maxLength="5"><Label name="Text" anchor="fill"/></TextField>)")
          .Get<TextField>();
  Tap({0, 0});
  engine.Receive(TextInput{"<b>äöü"});
  engine.Receive(KeyInput{"Backspace"});
  Step();
  // Six characters arrive and five fit, leaving "<b>äö"; Backspace then removes ö as a whole, not
  // one of its two bytes.
  EXPECT_EQ(field.GetNode().At("Text").Get<Label>().VisibleText(), "<b>ä");
}

}  // namespace
}  // namespace Ostrel
