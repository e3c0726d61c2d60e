/*
 * Builds the engine's parts, routes display events to them and advances them in a fixed order each
 * frame. `Receive` takes events between frames, `Update` moves the game on, and `Draw` then fills
 * a draw list from the stage. Pausing and quitting run extra frames through the same `Update`, so
 * code called from there must expect to run while the engine is paused.
 */
#include "platform/engine/Engine.h"

#include <malloc.h>

#include "platform/base/Runtime.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/engine/audio/AudioPlayback.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Typesetter.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/scene/DrawOrder.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "platform/engine/tween/TweenState.h"

namespace Ostrel {

namespace {
// Set last in the constructor, so that a constructor that throws leaves no engine behind. While
// the parts are being built, `Engine::Current` still throws.
Engine* current = nullptr;
/// Pictures pass through memory on their way to the display, a few MiB at a time. Blocks this large come
/// straight from the system and go back to it when freed, where the heap would keep them.
constexpr int kLargestHeapBlockBytes = 1 << 20;
}  // namespace

// The order of the members matters: the typesetter is built from the theme and the sprites, which
// must stand before it. Members are destroyed in reverse, so the stage goes first, while the rest
// still exists.
struct Engine::Parts {
  Parts(const Options& options, ComponentRegistry components)
      : audio(options.audible ? AudioPlayback::Output::Device : AudioPlayback::Output::Silent),
        templates(std::move(components)),
        stage(options.pixelSize) {}

  AppEnvironment environment;
  Theme theme;
  SpriteLibrary sprites;
  Typesetter typesetter{theme, sprites};
  AudioPlayback audio;
  TemplateLibrary templates;
  TouchInput input;
  PointerRouter router;
  TweenPlayer tweens;
  SceneLoader scenes;
  DrawOrder drawOrder;
  DrawList drawList;
  Stage stage;
};

Engine::Engine(const Options& options, ComponentRegistry components) {
  if (current) throw InvalidOperationError("An engine is already running.");
  // With glibc, setting the threshold also stops it from growing by itself as large blocks are
  // freed.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlockBytes);
  RegisterEngineComponents(components);
  _parts = std::make_unique<Parts>(options, std::move(components));
  _parts->environment.SystemLanguage = options.systemLanguage;
  current = this;
}

Engine::~Engine() {
  // Tasks are dropped again after the stage is abandoned, in case that added some. `current` holds
  // until then, and the parts are destroyed only after this body, when it is null.
  Runtime::Current().Tasks().DropAll();
  _parts->stage.Abandon();
  Runtime::Current().Tasks().DropAll();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw InvalidOperationError("The engine is not running.");
  return *current;
}

void Engine::Receive(const DisplayEvent& event) {
  std::visit(
      [this]<class Input>(const Input& input) {
        if constexpr (std::is_same_v<Input, WindowChange>) {
          Receive(input);
        } else if constexpr (std::is_same_v<Input, WheelInput>) {
          // The wheel is routed at once, while touches and keys are queued for `UpdateInput`.
          _parts->router.Route(input);
        } else {
          _parts->input.Push(input);
        }
      },
      event);
}

void Engine::Receive(WindowChange change) {
  using enum WindowChange;
  if (change == Hidden || change == Shown) SetPaused(change == Hidden);
  if (change == FocusLost || change == FocusGained) GetStage().NotifyFocus(change == FocusGained);
  // Only sets a flag; the loop that runs the engine sees it and calls `Quit`.
  if (change == Closed) Environment().Quit();
}

// Tasks, scenes and input come before the stage's own update, and the tweens after it. Layouts are
// resolved once all of these have run and destroyed objects are flushed, so that `Draw` finds the
// frame's final state.
void Engine::Update(float seconds) {
  Stage& stage = GetStage();
  Runtime::Current().Tasks().Advance(seconds);
  _parts->scenes.Update();
  UpdateInput();
  stage.Update();
  _parts->tweens.Update(seconds);
  stage.FlushDestroyed();
  stage.ResolveLayouts();
  _parts->audio.Update(seconds);
}

// A failure in a handler is logged and ends only this frame's input; the rest of `Update` still
// runs.
void Engine::UpdateInput() {
  try {
    _parts->input.Update();
    if (const auto touch = _parts->input.GetTouch()) _parts->router.Route(*touch);
  } catch (const std::exception& failure) {
    EngineLog().Error("[Input] {0}", failure.what());
  }
}

const DrawList& Engine::Draw() {
  _parts->drawList.Clear();
  const uint64_t loads = _parts->scenes.SingleLoads();
  // True only for the first drawing after the count of loads has changed. With 1 stored and 2
  // counted, this frame passes true and stores 2, so the next passes false.
  _parts->drawList.SetSceneReplaced(std::exchange(_drawnSceneLoads, loads) != loads);
  _parts->typesetter.SetPixelsPerUnit(GetStage().PixelsPerUnit());
  _parts->drawOrder.Draw(GetStage().Root(), _parts->drawList);
  return _parts->drawList;
}

bool Engine::IsBusy() const {
  return Runtime::Current().Tasks().IsBusy() || _parts->tweens.IsBusy() || _parts->scenes.IsLoading() ||
         _parts->input.HasPendingInput();
}

void Engine::SetPaused(bool paused) {
  // Setting the same state again does nothing, so `Quit` on a paused engine sends no second pause
  // notice. The flag changes before anyone is told, so `IsPaused` is already right in their
  // handlers.
  if (std::exchange(_paused, paused) == paused) return;
  if (paused) _parts->input.CancelTouch();
  _parts->audio.SetPaused(paused);
  GetStage().NotifyPause(paused);
  if (paused) FinishWrites();
}

void Engine::Quit() {
  SetPaused(true);
  GetStage().NotifyQuit();
  FinishWrites();
}

// Runs at most 30 frames of 1/60 second, half a second of game time, and stops early once nothing
// is busy. Audio stands still meanwhile, as both callers have paused it. The last wait covers
// writes begun in the thirtieth frame.
void Engine::FinishWrites() {
  constexpr int kMaxFrames = 30;
  constexpr float kFrameSeconds = 1.f / 60;
  // What was sent to the disk ends before each of these frames, so that a trip to the background or a quit
  // drops nothing and goes the same way in every run.
  DiskWorker& disk = Runtime::Current().Tasks().Disk();
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    disk.WaitUntilIdle();
    if (!IsBusy()) break;
    Update(kFrameSeconds);
  }
  disk.WaitUntilIdle();
}

Stage& Engine::GetStage() const { return _parts->stage; }
SceneLoader& Engine::Scenes() const { return _parts->scenes; }
TemplateLibrary& Engine::Templates() const { return _parts->templates; }
TweenPlayer& Engine::Animations() const { return _parts->tweens; }
TouchInput& Engine::Input() const { return _parts->input; }
const Theme& Engine::GetTheme() const { return _parts->theme; }
const SpriteLibrary& Engine::Sprites() const { return _parts->sprites; }
Typesetter& Engine::GetTypesetter() const { return _parts->typesetter; }
AppEnvironment& Engine::Environment() const { return _parts->environment; }

}  // namespace Ostrel
