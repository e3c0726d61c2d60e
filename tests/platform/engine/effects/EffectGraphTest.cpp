/*
 * Checks particle effects by advancing time and then counting particles or looking at the shapes
 * drawn. Effect builds an effect with one emitter from attribute text, and Drawn gives the centres
 * of everything in the picture, so nothing else on the stage may draw in tests that use it.
 */
#include "platform/engine/effects/EffectGraph.h"

#include <gtest/gtest.h>

#include "platform/engine/effects/MeshImage.h"
#include "support/TestEngine.h"

namespace Ostrel {
namespace {

class EffectGraphTest : public testing::Test, protected TestEngine {
 protected:
  EffectGraph& Effect(const std::string& emitter, const std::string& own = "") {
    return Build("<Effect " + own + "><emitter sprite='effects/dot' " + emitter + "/></Effect>")
        .Get<EffectGraph>();
  }

  std::vector<Vec2> Drawn() {
    std::vector<Vec2> places;
    for (const auto& shape : engine.Draw().Shapes()) places.push_back(shape.bounds.Center());
    return places;
  }
};

TEST_F(EffectGraphTest, EventsStartAndStopAStreamThatNeverKeepsTheGameBusy) {
  auto& effect = Effect("on='Go' off='Halt' rate='20' life='1'");
  RunFor(0.5f);
  EXPECT_EQ(effect.ParticleCount(), 0u);
  effect.SendEvent("Go");
  RunFor(3);
  // 20 a second with a life of 1 second keeps about 20 alive. Half a second after Halt 10 are
  // left, and after more than a second none.
  EXPECT_NEAR(effect.ParticleCount(), 20, 1);
  EXPECT_FALSE(engine.IsBusy());

  effect.SendEvent("Halt");
  RunFor(0.5f);
  EXPECT_NEAR(effect.ParticleCount(), 10, 1);
  RunFor(0.6f);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(EffectGraphTest, ABurstFallsFromWhereItWasPlacedAndThenDestroysItself) {
  const Handle<EffectGraph> effect(Effect(
      "burst='3' delay='0.5' life='2' speed='100' direction='0' spread='0' gravity='200' space='world'",
      "autoDestroy='true'"));
  effect->GetNode().SetPosition({10, 20});
  EXPECT_EQ(effect->Duration(), 2.5f);
  RunFor(1);
  effect->GetNode().SetPosition({500, 500});
  RunFor(0.5f);
  ASSERT_EQ(Drawn().size(), 3u);
  // The burst starts at 0.5 seconds and is now 1 second old: x = 10 + 100, y = 20 - 200 / 2. In
  // world space the later move of the node does not carry it along.
  EXPECT_LT(glm::distance(Drawn()[0], {110, -80}), 8);
  RunFor(1.1f);
  EXPECT_FALSE(effect);
}

TEST_F(EffectGraphTest, PropertiesSetTheLifeAndTheTarget) {
  auto& effect = Effect("burst='1' speed='300' life='9' lifeFrom='Lifetime' target='Target'", "at='100 0'");
  effect.SetFloat("Lifetime", 2);
  effect.SetVector("Target", {0, 400});
  RunFor(1.97f);
  // Lifetime replaces the written 9, so at 1.97 of 2 seconds the particle is almost at its target,
  // (0, 400) from the effect's place at (100, 0).
  EXPECT_LT(glm::distance(Drawn().at(0), {100, 400}), 40);
  effect.SetFloat("Alpha", 0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(EffectGraphTest, ATrailIsEvenlySpacedButSkipsAJump) {
  Node& node = Effect("spacing='20'").GetNode();
  for (const float x : {0.f, 50.f, 65.f, 900.f}) {
    node.SetPosition({x, 0});
    Step();
  }
  // The 10 units left over at 50 count towards the next particle at 60; the leap to 900 leaves
  // none.
  EXPECT_EQ(Drawn(), (std::vector<Vec2>{{20, 0}, {40, 0}, {60, 0}}));
}

TEST_F(EffectGraphTest, AMeshBendsEveryVertex) {
  auto& mesh = Build("<MeshImage sprite='effects/dot' size='100 100' cells='2 4'/>").Get<MeshImage>();
  mesh.SetBend([](Vec2 point, Vec2 fraction) { return point + Vec2(fraction.y == 0.5f ? 30 : 0, 0); });
  const auto shape = engine.Draw().Shapes()[0];
  // 2 by 4 cells have 3 * 5 corners. Four rows put one line of them exactly at 0.5, and its right
  // end moves from 50 to 80.
  EXPECT_EQ(shape.pointCount, 15u);
  EXPECT_EQ(shape.bounds, (Rect{{-50, -50}, {80, 50}}));
}

}  // namespace
}  // namespace Ostrel
