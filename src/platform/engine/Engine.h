// Owns the stage and everything that moves it, and runs the frame. It knows no window and no real time.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/graphics/Display.h"

namespace Ostrel {

class AppEnvironment;
class AudioPlayback;
class ComponentRegistry;
class SceneLoader;
class SpriteLibrary;
class Stage;
class TemplateLibrary;
class Theme;
class TouchInput;
class TweenPlayer;
class Typesetter;

/// At most one exists at a time, within the life of a `Runtime`. Destroying it calls nothing back.
class Engine {
 public:
  struct Options {
    Vec2Int pixelSize{540, 960};
    bool audible = false;
    /// The device's, in English as in "German".
    std::string systemLanguage = "English";
  };

  Engine(const Options& options, ComponentRegistry components);
  ~Engine();

  static Engine& Current();

  /// Takes in what the player or the system did; touches and keys take effect in the coming frames.
  void Receive(const DisplayEvent& event);
  void Update(float seconds);
  const DrawList& Draw();

  /// False when nothing more will happen until the player acts.
  bool IsBusy() const;

  bool IsPaused() const { return _paused; }
  /// Pausing and quitting each run a few last frames, so that the writes they start can finish.
  void SetPaused(bool paused);
  /// Pauses, then tells every component that the game is ending.
  void Quit();

  Stage& GetStage() const;
  SceneLoader& Scenes() const;
  TemplateLibrary& Templates() const;
  TweenPlayer& Animations() const;
  TouchInput& Input() const;
  const Theme& GetTheme() const;
  const SpriteLibrary& Sprites() const;
  Typesetter& GetTypesetter() const;
  AppEnvironment& Environment() const;

 private:
  struct Parts;

  void Receive(WindowChange change);
  void UpdateInput();
  void FinishWrites();

  std::unique_ptr<Parts> _parts;
  bool _paused = false;
  uint64_t _drawnSceneLoads = 0;
};

}  // namespace Ostrel
