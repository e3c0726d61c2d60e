// Runs an engine in a window, in real time, until the game quits.
#pragma once

#include <chrono>

#include "platform/engine/Engine.h"

namespace Ostrel {

class WindowLoop {
 public:
  WindowLoop(Engine& engine, Display& display) : _engine(engine), _display(display) {}

  void Run();

 private:
  using Stopwatch = std::chrono::steady_clock;

  void TakeEventsUntil(Stopwatch::time_point deadline);
  void TakeEvents(float timeoutSeconds);
  void RunFrame();

  Engine& _engine;
  Display& _display;
  Stopwatch::time_point _lastFrame = Stopwatch::now();
};

}  // namespace Ostrel
