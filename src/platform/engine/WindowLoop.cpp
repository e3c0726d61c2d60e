/*
 * Joins the engine to a display: each turn updates and draws one frame, then takes events until
 * the next is due. While the engine is paused, no frames run and the loop only waits for events.
 * `Engine::Quit` comes after the loop, while the link and clipboard subscriptions are still in
 * scope.
 */
#include "platform/engine/WindowLoop.h"

#include <algorithm>

#include "platform/engine/AppEnvironment.h"
#include "platform/engine/scene/Stage.h"

namespace Ostrel {

namespace {
using Seconds = std::chrono::duration<float>;

/// After a stall, animations go on from where they were.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr float kHiddenPollSeconds = 1;
/// Leaves room for the display's own wait for its refresh, so that no refresh is missed.
constexpr float kPacingShare = 0.97f;
}  // namespace

void WindowLoop::Run() {
  AppEnvironment& environment = _engine.Environment();
  const auto links = environment.OnOpenUrl.Subscribe([this](const auto& url) { _display.OpenUrl(url); });
  const auto copies = environment.OnCopy.Subscribe([this](const auto& text) { _display.SetClipboard(text); });

  while (!environment.IsQuitRequested()) {
    RunFrame();
    // At 60 frames a second this gives 0.97 / 60, about 16.2 ms instead of 16.7. A target of 0 or
    // less counts as 1, which avoids dividing by zero.
    const Seconds frame(kPacingShare / static_cast<float>(std::max(environment.TargetFrameRate, 1)));
    TakeEventsUntil(_lastFrame + std::chrono::duration_cast<Stopwatch::duration>(frame));
    while (_engine.IsPaused() && !environment.IsQuitRequested()) TakeEvents(kHiddenPollSeconds);
  }
  _engine.Quit();
}

void WindowLoop::RunFrame() {
  Stage& stage = _engine.GetStage();
  if (stage.PixelSize() != _display.PixelSize()) stage.Resize(_display.PixelSize());
  const auto now = Stopwatch::now();
  _engine.Update(std::min(Seconds(now - std::exchange(_lastFrame, now)).count(), kLongestFrameSeconds));
  _display.Present(_engine.Draw(), stage.View());
}

// The first pass does not wait, so events are taken even when a frame has overrun its deadline.
// Polling may return early with an event, hence the loop.
void WindowLoop::TakeEventsUntil(Stopwatch::time_point deadline) {
  constexpr float kShortestWaitSeconds = 0.001f;
  float left = 0;
  do {
    TakeEvents(left);
    left = Seconds(deadline - Stopwatch::now()).count();
  } while (left >= kShortestWaitSeconds);
}

void WindowLoop::TakeEvents(float timeoutSeconds) {
  for (const DisplayEvent& event : _display.PollEvents(timeoutSeconds)) _engine.Receive(event);
}

}  // namespace Ostrel
