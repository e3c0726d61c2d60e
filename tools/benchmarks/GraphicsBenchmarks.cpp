// What drawing, text and effects cost.
#include <benchmark/benchmark.h>

#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/graphics/Typesetter.h"
#include "platform/engine/tween/Tweens.h"
#include "support/TestEngine.h"

namespace Ostrel {
namespace {

constexpr std::string_view kSentence =
    "Add <color=red>5</color> moves to continue, or give up this level and a life!";
constexpr Rect kView{{-540, -960}, {540, 960}};

// Clears the list before filling it, so a list that is used again holds one frame's thousand
// sprites and doesn't grow. The two pictures alternate, so neighbours in the list never share one.
void ListThousandSprites(const SpriteLibrary& sprites, float degrees, DrawList& list) {
  const Sprite* pictures[] = {&sprites.Get("icons/coin"), &sprites.Get("effects/star")};
  list.Clear();
  for (int i = 0; i < 1000; ++i) {
    // The sprites form 25 columns and 40 rows, placed by fractions of the view: number 26 is in
    // column 1, row 1, at (0.04, 0.025).
    const Transform place = Transform::From(kView.At(Vec2(i % 25, i / 25) / Vec2(25, 40)), degrees, Vec2(1));
    list.AddSprite(*pictures[i % 2], place, Rect::Around({0, 0}, Vec2(60)), {});
  }
}

void ThousandSpritesListed(benchmark::State& state) {
  const SpriteLibrary sprites;
  // Kept across iterations, so that the making of a new list isn't timed each time.
  DrawList list;
  for (auto _ : state) ListThousandSprites(sprites, 10, list);
}
BENCHMARK(ThousandSpritesListed)->Unit(benchmark::kMicrosecond);

/// Includes the graphics driver.
void ThousandSpritesPresented(benchmark::State& state) {
  const SpriteLibrary sprites;
  Display display({.offscreen = true});
  DrawList list;
  float degrees = 0;
  for (auto _ : state) {
    // The angle grows by one degree a frame, so no two successive frames list the same transforms.
    ListThousandSprites(sprites, ++degrees, list);
    display.Present(list, kView);
  }
  // The list still holds the last frame here, so this is the count for one frame and not a sum
  // over all of them.
  state.counters["drawCalls"] = static_cast<double>(list.BatchCount());
}
BENCHMARK(ThousandSpritesPresented)->Unit(benchmark::kMicrosecond);

void FrameOfThousandSpritesAndTwoHundredTweens(benchmark::State& state) {
  TestEngine test;
  for (int i = 0; i < 1000; ++i) {
    Node& node = test.Build("<Image sprite='icons/coin' size='60'/>");
    // Numbers 0, 5, 10 and so on up to 995 are moved, which makes the 200 tweens.
    if (i % 5 == 0) Tweens::Move(node, {300, 300}, 1).SetLoops(-1);
  }
  for (auto _ : state) {
    test.Step();
    test.engine.Draw();
  }
}
BENCHMARK(FrameOfThousandSpritesAndTwoHundredTweens)->Unit(benchmark::kMicrosecond);

// The library is made once, but the lookup by name is timed together with the call of paint().
void PictureDecoded(benchmark::State& state, const char* name) {
  const SpriteLibrary sprites;
  for (auto _ : state) benchmark::DoNotOptimize(sprites.Get(name).texture->paint());
}
BENCHMARK_CAPTURE(PictureDecoded, icon, "icons/coin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PictureDecoded, background, "backgrounds/level")->Unit(benchmark::kMicrosecond);

void SentenceWrappedAndShrunk(benchmark::State& state) {
  const TestEngine test;
  // Looked up before the loop, so that only the layout is timed.
  const TextStyle& style = test.engine.GetTheme().GetStyle("outlined");
  for (auto _ : state)
    benchmark::DoNotOptimize(
        test.engine.GetTypesetter().Layout(kSentence, style, {.size = {600, 120}, .wrap = true}));
}
BENCHMARK(SentenceWrappedAndShrunk)->Unit(benchmark::kMicrosecond);

/// With the fonts opened and every glyph measured and rasterised anew.
void SentenceSeenForTheFirstTime(benchmark::State& state) {
  // The theme and the sprites outlive every typesetter made below and are left out of the time.
  // The typesetter must be made inside the loop, or later rounds would find the glyphs of the
  // first.
  const Theme theme;
  const SpriteLibrary sprites;
  for (auto _ : state) {
    Typesetter typesetter(theme, sprites);
    typesetter.SetPixelsPerUnit(0.5f);
    DrawList list;
    typesetter.Draw(typesetter.Layout(kSentence, theme.GetStyle("outlined"), {}), {}, {}, list);
  }
}
BENCHMARK(SentenceSeenForTheFirstTime)->Unit(benchmark::kMicrosecond);

// Twenty emitters at a rate of 50 make 1000 in all. The two captures differ only in the draw, so
// the gap between their times is what drawing costs.
void FrameOfThousandParticles(benchmark::State& state, bool drawn) {
  TestEngine test;
  for (int i = 0; i < 20; ++i)
    test.Build("<Effect><emitter sprite='effects/star' rate='50' speed='400' drag='2' spin='90'/></Effect>");
  for (auto _ : state) {
    test.Step();
    if (drawn) test.engine.Draw();
  }
}
BENCHMARK_CAPTURE(FrameOfThousandParticles, drawn, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOfThousandParticles, unseen, false)->Unit(benchmark::kMicrosecond);

// Nothing is drawn, so this is the cost of the step alone.
void FrameOfHundredRigs(benchmark::State& state) {
  TestEngine test;
  for (int i = 0; i < 100; ++i) {
    // The track finds its node by the name Eyes, so the two names must stay alike. Its last keys
    // repeat the first, which lets the loop start over without a jump.
    test.Build(R"(<Rig play="idle"><Node name="Eyes"/><clip name="idle" loop="true">
                  <track node="Eyes" move="0: 0 0, 1: 0 5, 2: 0 0" scale="0: 1, 1: 1.1, 2: 1"/></clip></Rig>)");
  }
  for (auto _ : state) test.Step();
}
BENCHMARK(FrameOfHundredRigs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ostrel
