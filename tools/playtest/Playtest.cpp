#include "playtest/Playtest.h"

#include <cstdlib>
#include <filesystem>

#include "platform/backend/BackendAdmin.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/widgets/FillWindow.h"
#include "platform/engine/widgets/Image.h"
#include "platform/storage/Files.h"
#include "playtest/Sight.h"

namespace Tamsel {

namespace {
constexpr int kPatienceFrames = 120 * 60;
/// One step of a flow may hand over to the next through a poll, which takes a frame or two of quiet.
constexpr int kQuietFrames = 4;

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "marvello-playtest-XXXXXX";
  if (!mkdtemp(path.data())) throw Error("Could not create " + path);
  return path;
}
}  // namespace

void Playtest::Log::Write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Error) errors.emplace_back(line);
  if (level == LogLevel::Warning) warnings.emplace_back(line);
  console.Write(level, line);
}

Playtest::Playtest(Options options)
    : _options(std::move(options)),
      _ownsDataDir(_options.game.dataDir.empty()),
      _clock(_options.start),
      _log(_options.echo),
      _random(0) {  // Begin() seeds it
  // Resolved as the game's window resolves its own.
  _options.game.dataDir = Files::RealDataFolder(_ownsDataDir ? MakeTemporaryFolder() : _options.game.dataDir);
  Begin();
}

void Playtest::Begin() {
  _clock.Set(_options.start);
  _random = RandomSource(_options.seed * 7919);
  _options.game.network = std::make_shared<NetworkConditions>(_options.seed);
  _log.errors.clear();
  _log.warnings.clear();
  _frameCosts = {};
  _launches = 0;
}

Playtest::~Playtest() {
  Kill();
  _admin.reset();
  std::error_code ignored;
  if (_ownsDataDir) std::filesystem::remove_all(_options.game.dataDir, ignored);
}

void Playtest::Reset(bool classic) {
  if (!_ownsDataDir) throw InvalidOperationError("Only the driver's own data folder can be emptied.");
  Kill();
  _shown = {};
  _admin.reset();
  std::filesystem::remove_all(_options.game.dataDir);
  std::filesystem::create_directory(_options.game.dataDir);
  _options.game.classic = classic;
  Begin();
}

void Playtest::CreateGame() {
  Kill();
  // Each launch draws other numbers, as on a device, and the same ones in every run of the driver.
  const uint64_t seed = _options.seed + (_launches++ << 32);
  _game = std::make_unique<Game>(
      _options.game, Engine::Options{.pixelSize = _options.size, .systemLanguage = _options.systemLanguage},
      _clock, _log, seed);
  _started = false;
  if (_aheadOfTheDisk) return;
  // The saved game opens on the disk worker while the first frames draw. The driver lets it open before the
  // first, as it lets the disk finish between frames, so that a save that cannot be opened fails the launch.
  try {
    Runtime::Current().Tasks().Disk().HandOverAll();
  } catch (...) {
    Kill();
    throw;
  }
}

void Playtest::Launch() {
  if (IsLaunched()) throw InvalidOperationError("The game is already running.");
  CreateGame();
  _game->Start();
  _started = true;
}

void Playtest::Quit() {
  GetEngine().Quit();
  Kill();
}

Engine& Playtest::GetEngine() const {
  if (!_game) throw InvalidOperationError("The game is not running.");
  return _game->GetEngine();
}

BackendAdmin& Playtest::Admin() {
  if (!_admin)
    _admin = std::make_unique<BackendAdmin>(_options.game.SaveFolder(), _clock, _options.game.Catalogue());
  return *_admin;
}

void Playtest::Step() {
  Engine& engine = GetEngine();
  _clock.Advance(std::chrono::duration<double>(1.0 / 60));
  const auto start = std::chrono::steady_clock::now();
  try {
    engine.Update(kFrameSeconds);
  } catch (...) {
    // A frame that fails ends the run, as it ends the window's.
    Kill();
    throw;
  }
  const DrawList* picture = _rendering ? &engine.Draw() : nullptr;
  const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
  const bool drawn = picture && GetDisplay().Present(*picture, engine.GetStage().View());
  const std::chrono::duration<float, std::milli> shown = std::chrono::steady_clock::now() - start;
  // The disk's work of this frame ends before the next, outside the frame's cost, so that every answer
  // arrives at the same frame in every run of a seed.
  if (!_aheadOfTheDisk) Runtime::Current().Tasks().Disk().WaitUntilIdle();
  ++_frameCosts.frames;
  if (_frameCosts.kept.size() < _options.keptFrameCosts)
    _frameCosts.kept.push_back({spent.count(), shown.count(), drawn ? picture->BatchCount() : 0});
  if (engine.Environment().IsQuitRequested()) Quit();
}

void Playtest::Wait(float seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0 && IsRunning(); --frames) Step();
}

void Playtest::Settle() {
  int quietFrames = 0;
  RunUntil(
      [&] {
        if (!IsRunning()) return true;
        quietFrames = GetEngine().IsBusy() ? 0 : quietFrames + 1;
        return quietFrames > kQuietFrames;
      },
      "the game to settle");
}

void Playtest::RunUntil(const std::function<bool()>& condition, std::string_view what) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kPatienceFrames) throw Error(fmt::format("Timed out waiting for {}.", what));
    Step();
  }
}

void Playtest::Away(double seconds) {
  if (IsRunning()) GetEngine().SetPaused(true);
  _clock.Advance(std::chrono::duration<double>(seconds));
  if (IsRunning()) GetEngine().SetPaused(false);
}

void Playtest::Send(const DisplayEvent& event) {
  GetEngine().Receive(event);
  Step();
}

void Playtest::Touch(PointerInput::Kind kind, Vec2 position) {
  if (IsRunning()) Send(PointerInput{kind, GetEngine().GetStage().WorldToPixel(position)});
}

void Playtest::TapAt(Vec2 position) { Drag(position, position, 0); }

void Playtest::Drag(Vec2 from, Vec2 to, int frames) {
  Touch(PointerInput::Kind::Down, from);
  for (int frame = 1; frame <= frames; ++frame) {
    Touch(PointerInput::Kind::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Touch(PointerInput::Kind::Up, to);
}

void Playtest::Tap(std::string_view label) {
  const auto button = Sight::FindButton(GetEngine().GetStage(), label);
  if (!button) throw Error(fmt::format("No button \"{}\" can be touched now.", label));
  TapAt(button->point);
  Settle();
}

Display& Playtest::GetDisplay() {
  if (!_display) _display = std::make_unique<Display>(Display::Options{"Marvello", _options.size, true});
  return *_display;
}

void Playtest::Shoot(const std::string& path) {
  Display& display = GetDisplay();
  display.SavePng(GetEngine().Draw(), GetEngine().GetStage().View(), path);
}

Node* Playtest::Show(std::string_view path) {
  if (_shown) _shown->Destroy();
  if (path.empty()) return nullptr;
  if (!IsRunning()) CreateGame();
  _shown = GetEngine().GetStage().Persistent().AddChild("Shown");
  _shown->SetAnchors({0, 0}, {1, 1});
  _shown->SetSorting(Sorting{SortingLayer::Overlay});
  Node& backdrop = _shown->AddChild();
  backdrop.Add<FillWindow>();
  backdrop.Add<Image>().SetColor(Color::FromRgb(0x4b2bb0));
  backdrop.SetBlocksTouches(true);
  Node& node = _shown->Instantiate(path);
  node.SetActive(true);
  node.SetAlpha(1);
  node.SetTouchable(true);
  // Alone on the stage, the template's own sorting decides what lies in front of the backdrop.
  if (!_started) {
    _shown->SetSorting(std::nullopt);
    backdrop.SetSorting(Sorting{SortingLayer::Background, INT_MIN});
  }
  return &node;
}

}  // namespace Tamsel
