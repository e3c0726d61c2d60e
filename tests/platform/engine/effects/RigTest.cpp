/*
 * Checks clip playback on a rig and the small idle motions of the Motion behaviour. The fixture
 * builds a rig that starts with the looping idle clip, and its listeners write event names and
 * finished clips into one list, so tests can compare the exact order. Tracks work on top of a rest
 * pose, which Stop brings back. The last two tests measure idle motion in screen pixels.
 */
#include "platform/engine/effects/Rig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/engine/widgets/Image.h"
#include "support/TestEngine.h"

namespace Ostrel {
namespace {

class RigTest : public testing::Test, protected TestEngine {
 protected:
  RigTest() {
    rig.Listen(rig.OnEvent, [this](const std::string& name) { heard.push_back(name); });
    rig.Listen(rig.OnCompleted, [this](const std::string& clip) { heard.push_back(clip + " done"); });
  }

  // idle and open state no length and last until their final key or event, 1 second. In open,
  // crack is written after end, but the times decide the order.
  Node& root = Build(R"(
    <Rig play="idle">
      <clip name="idle" loop="true"><track node="Lid" scale="0: 2, 1: 3"/><event time="0" name="lap"/></clip>
      <clip name="open" trigger="Hit">
        <track node="Lid" move="0: 0 0, 1: 0 100 linear" sprite="0: effects/dot, 0.75: effects/star"/>
        <event time="1" name="end"/><event time="0.25" name="crack"/>
      </clip>
      <clip name="blink" length="0.2" next="idle"><track node="Lid" active="false"/></clip>
      <skin name="gold"><part node="Lid" color="#ffff00"/></skin>
      <Image name="Lid" sprite="effects/ring" at="5 10"/>
    </Rig>)");
  Rig& rig = root.Get<Rig>();
  Node& lid = root.At("Lid");
  std::vector<std::string> heard;
};

TEST_F(RigTest, PlaysAClipOverTheRestPoseAndIsBusyOnlyMeanwhile) {
  RunFor(1.5f);
  EXPECT_FALSE(engine.IsBusy());
  const auto opening = rig.PlayAsync("open");
  // The scale from idle is gone at once, before a frame has run.
  EXPECT_EQ(lid.Scale(), Vec2(1));
  RunFor(0.5f);
  EXPECT_TRUE(engine.IsBusy());
  // Halfway through the linear move, 50 is added to the resting 10.
  EXPECT_NEAR(lid.Position().y, 60, 2);
  EXPECT_EQ(lid.Get<Image>().GetSprite()->name, "effects/dot");

  Await(opening);
  RunFor(0.1f);
  EXPECT_FALSE(engine.IsBusy());
  EXPECT_EQ(lid.Position(), Vec2(5, 110));
  // idle ran for 1.5 seconds: lap at 0, the end of its round, lap again. Its second round was cut
  // off by open and reports no completion.
  EXPECT_THAT(heard, testing::ElementsAre("lap", "idle done", "lap", "crack", "end", "open done"));

  rig.Stop();
  EXPECT_EQ(lid.Position(), Vec2(5, 10));
  EXPECT_EQ(lid.Get<Image>().GetSprite()->name, "effects/ring");
}

TEST_F(RigTest, TriggersSeeksSkinsAndFollowingClips) {
  rig.SetTrigger("Hit");
  rig.Seek(0.5f);
  lid.SetPosition({200, 0});
  RunFor(0.6f);
  // A position set during the clip becomes the new rest, so y ends at 0 + 100. Seek jumped over
  // crack at 0.25, which is not heard.
  EXPECT_EQ(lid.Position(), Vec2(200, 100));
  EXPECT_THAT(heard, testing::ElementsAre("end", "open done"));

  // blink states no trigger and answers to its own name.
  rig.SetTrigger("blink");
  EXPECT_FALSE(lid.IsActive());
  RunFor(0.3f);
  EXPECT_TRUE(lid.IsActive());
  EXPECT_EQ(rig.CurrentClip(), "idle");
  // The clone begins idle at its first key, scale 2, instead of copying the pose the original has
  // reached.
  EXPECT_EQ(root.CloneInto(stage.Scene()).At("Lid").Scale(), Vec2(2));

  rig.SetSkin("gold");
  EXPECT_EQ(lid.Get<Image>().GetColor(), Color::FromRgb(0xffff00));
  EXPECT_THROW(rig.Play("none"), ArgumentError);
}

TEST_F(RigTest, AListenerMayPlayAnotherClip) {
  rig.Listen(rig.OnEvent, [this](const std::string& name) {
    if (name == "end") rig.Play("idle");
  });
  rig.Play("open");
  RunFor(1.2f);
  // Play inside the listener replaces open at once, so "open done" does not come, and idle begins
  // with its own lap.
  EXPECT_THAT(heard, testing::ElementsAre("crack", "end", "lap"));
}

TEST_F(RigTest, NobodyWaitsForEver) {
  const auto replaced = rig.PlayAsync("open");
  const auto hidden = rig.PlayAsync("open");
  Step();
  // The second PlayAsync releases the waiter of the first; hiding or destroying the rig must do so
  // too.
  EXPECT_TRUE(replaced.IsDone());
  root.SetActive(false);
  Await(hidden);
  Await(rig.PlayAsync("open"));

  root.SetActive(true);
  EXPECT_EQ(rig.CurrentClip(), "open");
  const auto destroyed = rig.PlayAsync("open");
  root.Destroy();
  RunFor(0.1f);
  EXPECT_TRUE(destroyed.IsDone());
}

TEST_F(RigTest, MistakesAreFoundWhenTheTemplateIsBuilt) {
  // One mistake a row: an unknown node, times out of order, three numbers for a place, an unknown
  // ease, an unknown sprite, a trailing comma, an unknown attribute.
  for (const std::string track : {"node='None' alpha='1'", "alpha='1: 0, 0: 1'", "move='0: 1 2 3'",
                                  "scale='0: 1 bouncy'", "sprite='0: none'", "alpha='0: 1,'", "size='1'"}) {
    EXPECT_THROW(Build("<Rig><clip name='a'><track " + track + "/></clip></Rig>"), DataError) << track;
  }
}

TEST_F(RigTest, IdleMotionSwingsAroundWhereverTheNodeIsPut) {
  Node& node = Build("<Node behaviour='Motion' bob='10' spin='90' period='4'/>");
  RunFor(0.5f);
  node.SetPosition({0, 300});
  RunFor(0.5f);
  // After 1 of 4 seconds the swing is at its peak: 300 + 10. Hiding the node takes the offset off
  // again.
  EXPECT_NEAR(node.Position().y, 310, 1 / stage.PixelsPerUnit());
  EXPECT_NEAR(node.Rotation(), 90, 4);
  node.SetActive(false);
  EXPECT_EQ(node.Position(), Vec2(0, 300));
}

/// A slow idle motion goes a pixel at a time and rests exactly; a fast one moves in every frame.
TEST_F(RigTest, SlowIdleMotionGoesAPixelAtATime) {
  const float pixel = 1 / stage.PixelsPerUnit();
  Node& bobbing =
      Build("<Image sprite='effects/dot' size='100 100' behaviour='Motion' bob='3' pulse='0.01'/>");
  Node& spinning = Build("<Image sprite='effects/dot' size='100 100' behaviour='Motion' spin='180'/>");
  Node& breathing = Build(R"(
    <Rig play="breathe">
      <clip name="breathe" loop="true" length="4"><track node="Dot" move="0: 0 0, 1: 0 3.5, 4: 0 3.5"/></clip>
      <Image name="Dot" sprite="effects/dot" size="20 20"/>
    </Rig>)")
                        .At("Dot");
  int bobs = 0, spins = 0, breaths = 0;
  for (int frame = 1; frame <= 90; ++frame) {
    const Vec2 bobbed = bobbing.Position(), scaled = bobbing.Scale(), breathed = breathing.Position();
    const float turned = spinning.Rotation();
    RunFor(kFrameSeconds);
    bobs += bobbing.Position() != bobbed || bobbing.Scale() != scaled;
    spins += spinning.Rotation() != turned;
    breaths += breathing.Position() != breathed;
    const double wave = std::sin(std::numbers::pi * frame * kFrameSeconds);
    EXPECT_NEAR(bobbing.Position().y, 3 * wave, pixel) << frame;
    // The picture reaches 50 from its middle, so a scale error of pixel / 50 moves its edge by one
    // pixel.
    EXPECT_NEAR(bobbing.Scale().x, 1 + 0.01 * wave, pixel / 50) << frame;
  }
  EXPECT_LT(bobs, 45);
  EXPECT_EQ(spins, 90);
  // A climb of 3.5 units in whole pixels takes about 3.5 / pixel steps; the 2 allow for partial
  // steps at its ends.
  EXPECT_LE(breaths, 3.5 / pixel + 2);
  EXPECT_EQ(breathing.Position(), Vec2(0, 3.5));
}

/// A slow turn is measured where the node's picture reaches: at the corners of a picture, at particles far
/// beyond a small effect's rectangle, or at a child far from its parent.
TEST_F(RigTest, ASlowTurnIsMeasuredWhereThePictureReaches) {
  const float pixel = 1 / stage.PixelsPerUnit();
  // reach is the distance from the node's middle to the far end of its picture: half the diagonal
  // of 800 by 800, the particle at 400, or the child's edge at 400 + 10.
  const struct {
    std::string picture;
    float reach;
  } cases[] = {
      {"<Image sprite='effects/dot' size='800 800' behaviour='Motion' spin='3'/>",
       400 * std::numbers::sqrt2_v<float>},
      {"<Effect size='10 10' behaviour='Motion' spin='3'>"
       "<emitter sprite='effects/dot' burst='1' at='400 0' speed='0' life='100' space='local'/></Effect>",
       400},
      {"<Node size='10 10' behaviour='Motion' spin='3'>"
       "<Image sprite='effects/dot' size='20 20' at='400 0'/></Node>",
       410},
  };
  for (const auto& [picture, reach] : cases) {
    const Node& node = Build(picture);
    for (int frame = 1; frame <= 30; ++frame) {
      RunFor(kFrameSeconds);
      // The angle in radians times reach is the arc that the far point travels, so the limit is
      // one pixel there, however small the angle.
      EXPECT_NEAR(ToRadians(node.Rotation()) * reach, ToRadians(3 * frame * kFrameSeconds) * reach, pixel)
          << picture << ", frame " << frame;
    }
  }
}

}  // namespace
}  // namespace Ostrel
