// An engine with the game's components and an empty stage, for tests of single widgets and popups.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/ComponentRegistry.h"
#include "support/TestRuntime.h"

namespace Ostrel {

/// The components that the templates of a test program may name. Each tier of the support that an engine's
/// test links defines it: the whole game's components, or only those of the layers that the program's own
/// layer links.
ComponentRegistry TestComponents();

class TestEngine : public TestRuntime {
 public:
  /// `addComponents` may register the test's own.
  explicit TestEngine(const std::function<void(ComponentRegistry&)>& addComponents = {});

  void Step() override;

  /// Instantiates a template given as text in the scene.
  Node& Build(const std::string& xml);

  // World positions; each touch takes one frame.
  void SendTouch(PointerInput::Kind kind, Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void Tap(Vec2 position) { Drag(position, position, 0); }
  void Tap(const Node& node) { Tap(node.WorldRect().Center()); }

  Engine engine;
  Stage& stage = engine.GetStage();

 private:
  int _built = 0;
};

}  // namespace Ostrel
