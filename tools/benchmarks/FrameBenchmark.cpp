/*
 * Times one step and one draw of a scene in which 1000 sprites stand still or turn, the scene
 * being built once before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"
#include "support/TestEngine.h"

namespace Ostrel {
namespace {

void FrameOf1000SpritesAnd200Tweens(benchmark::State& state) {
  TestEngine test;
  for (int i = 0; i < 1000; ++i) {
    Node& node = test.stage.Scene().AddChild();
    // Columns run from -12 to 12 and rows from -20 to 19, 40 units apart.
    node.SetPosition(Vec2(i % 25 - 12, i / 25 - 20) * 40.f);
    node.SetSize({60, 60});
    node.Add<Image>().SetSprite(i % 2 == 0 ? "icons/coin" : "icons/heart");
    if (i % 5 == 0) Tweens::Rotate(node, 90, 1).SetLoops(kForever, Loop::Yoyo);
  }
  for (auto _ : state) {
    test.Step();
    benchmark::DoNotOptimize(&test.engine.Draw());
  }
}
BENCHMARK(FrameOf1000SpritesAnd200Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrel
