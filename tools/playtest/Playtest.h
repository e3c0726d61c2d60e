// Runs the real game on a virtual clock without a display, and acts on it as a player can.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/base/JsonFwd.h"
#include "platform/base/Object.h"

namespace Ostrel {
class BackendAdmin;
class Node;
}  // namespace Ostrel

namespace Tamsel {

/// Every operation throws when it fails. docs/playtest.md describes the commands.
class Playtest {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  struct Options {
    /// Without a data folder a temporary one is made, and removed at the end.
    GameOptions game;
    uint64_t seed = 1;
    DateTime start = *ParseUtc("2027-01-04T12:00:00Z");
    Vec2Int size{540, 960};
    /// The device's, in English as in "German".
    std::string systemLanguage = "English";
    /// The least that is echoed to standard error.
    LogLevel echo = LogLevel::Error;
    /// How many frame costs are kept from one profile to the next, which bounds the memory of a long run.
    size_t keptFrameCosts = 1 << 18;
  };

  /// The two times sit together so that a cost takes 16 bytes: a long run keeps a quarter of a million.
  struct FrameCost {
    float milliseconds;
    /// The whole frame: the game's work, and drawing and showing the picture, the rasteriser's included.
    float shownMilliseconds;
    size_t drawCalls;
  };

  Playtest() : Playtest(Options()) {}
  explicit Playtest(Options options);
  ~Playtest();

  /// Runs one command line and gives its answer without "ok".
  Json Run(std::string_view line);

  /// Starts the game; it runs with the next frame.
  void Launch();
  void Quit();
  void Kill() { _game.reset(); }
  /// Drops the game and its account, and starts over as a new driver would, in the classic mode or not. The
  /// display and whether every frame is drawn are kept, so that one process can play many visits.
  void Reset(bool classic);
  bool IsRunning() const { return _game != nullptr; }
  /// False also while the engine runs only to show a template.
  bool IsLaunched() const { return IsRunning() && _started; }
  Engine& GetEngine() const;

  void Step();
  /// Frames let the disk finish its work before the next one, outside their cost, unless a test holds the
  /// disk back and lets the frames run on without it, as on a slow one.
  void LetFramesRunAheadOfTheDisk(bool ahead) { _aheadOfTheDisk = ahead; }
  void Wait(float seconds);
  /// Runs until the game waits for the player, or has quit.
  void Settle();
  /// Fails with `what` after two minutes of game time.
  void RunUntil(const std::function<bool()>& condition, std::string_view what);
  template <class T>
  T Await(const Task<T>& task) {
    RunUntil([&] { return task.IsDone(); }, "the task to end");
    return task.Result();
  }
  void Away(double seconds);

  /// One frame with that input.
  void Send(const DisplayEvent& event);
  // These take world positions and do not settle.
  void TapAt(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  /// Taps the frontmost reachable button with that text or node name, and settles.
  void Tap(std::string_view label);

  void Shoot(const std::string& path);
  /// Covers whatever is showing with the template; an empty path takes it away again.
  Node* Show(std::string_view path);
  void SetRendering(bool on) { _rendering = on; }
  /// The frames since the last call, and what the first of them cost: a long run keeps only so many.
  struct FrameCosts {
    size_t frames = 0;
    std::vector<FrameCost> kept;
  };
  FrameCosts TakeFrameCosts() { return std::exchange(_frameCosts, {}); }

  const Options& GetOptions() const { return _options; }
  ManualClock& GetClock() { return _clock; }
  NetworkConditions& Network() const { return *_options.game.network; }
  /// The backend's own view of the saved game.
  BackendAdmin& Admin();
  /// For the driver's own choices; it leaves the game's generators alone.
  RandomSource& Random() { return _random; }
  /// What was logged since the driver started.
  const std::vector<std::string>& Errors() const { return _log.errors; }
  const std::vector<std::string>& Warnings() const { return _log.warnings; }

 private:
  struct Log : IAppLogger {
    explicit Log(LogLevel echo) : console(echo) {}
    void Write(LogLevel level, std::string_view line) override;
    ConsoleLogger console;
    std::vector<std::string> errors, warnings;
  };

  void CreateGame();
  /// What a new driver starts with: the clock, the line, the driver's own choices and the log.
  void Begin();
  Display& GetDisplay();
  void Touch(PointerInput::Kind kind, Vec2 position);

  Options _options;
  bool _ownsDataDir;
  ManualClock _clock;
  Log _log;
  RandomSource _random;
  std::unique_ptr<BackendAdmin> _admin;
  std::unique_ptr<Display> _display;
  std::unique_ptr<Game> _game;
  bool _aheadOfTheDisk = false;
  Handle<Node> _shown;
  FrameCosts _frameCosts;
  uint64_t _launches = 0;
  bool _rendering = false;
  bool _started = false;
};

}  // namespace Tamsel
