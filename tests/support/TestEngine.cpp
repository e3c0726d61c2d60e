/*
 * Drives an engine frame by frame on the virtual clock, and turns template text and world
 * positions into the definitions and pixel touches that the engine takes.
 */
#include "support/TestEngine.h"

#include "platform/engine/templates/TemplateLibrary.h"

namespace Ostrel {

namespace {
ComponentRegistry ComponentsWith(const std::function<void(ComponentRegistry&)>& addComponents) {
  ComponentRegistry registry = TestComponents();
  if (addComponents) addComponents(registry);
  return registry;
}
}  // namespace

TestEngine::TestEngine(const std::function<void(ComponentRegistry&)>& addComponents)
    : engine({}, ComponentsWith(addComponents)) {}

void TestEngine::Step() {
  runtime.Tasks().Disk().WaitUntilIdle();
  clock.Advance(std::chrono::duration<double>(kFrameSeconds));
  engine.Update(kFrameSeconds);
}

Node& TestEngine::Build(const std::string& xml) {
  // A fresh name each time, "test1", then "test2", keeps a later template from taking the place of
  // an earlier one.
  const std::string path = "test" + std::to_string(++_built);
  engine.Templates().Define(path, xml);
  return stage.Scene().Instantiate(path);
}

void TestEngine::SendTouch(PointerInput::Kind kind, Vec2 position) {
  engine.Receive(PointerInput{kind, stage.WorldToPixel(position)});
  Step();
}

void TestEngine::Drag(Vec2 from, Vec2 to, int frames) {
  SendTouch(PointerInput::Kind::Down, from);
  // With 6 frames the moves stop at 1/6, 2/6 and so on up to `to` itself; a tap passes 0, so it
  // makes no move and never divides by zero.
  for (int frame = 1; frame <= frames; ++frame) {
    SendTouch(PointerInput::Kind::Move,
              Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  SendTouch(PointerInput::Kind::Up, to);
}

}  // namespace Ostrel
