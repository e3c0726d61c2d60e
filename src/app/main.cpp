// Opens the window and runs the game in it.
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/engine/DeviceLanguage.h"
#include "platform/engine/FailureWindow.h"
#include "platform/engine/WindowLoop.h"
#include "platform/engine/graphics/PaintAhead.h"
#include "platform/engine/scene/Stage.h"

using namespace Tamsel;

// Only the command line's set-up lies outside the handler, and a fault there is the program's own, which
// should end it loudly.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  // The start-up message box is shown by a run of this program that the game starts itself, with
  // `--failure-window TITLE MESSAGE`; so that line is read before the options, and `--help` does not list it.
  if (ShowsOnlyFailureWindow(argc, argv)) return 0;
  GameOptions options;
  Display::Options window{.title = "Marvello"};
  CLI::App app("Marvello, a jelly-dropping puzzle game.");
  AddGameOptions(app, options, window.size);
  CLI11_PARSE(app, argc, argv);

  try {
    options.dataDir =
        Files::RealDataFolder(options.dataDir.empty() ? Files::UserDataFolder() : options.dataDir);
    const SystemClock clock;
    ConsoleLogger log(LogLevel::Warning);
    Game game(options,
              {.pixelSize = window.size, .audible = true, .systemLanguage = PreferredSystemLanguage()}, clock,
              log, std::random_device()());
    game.Start();
    // A frame without time loads the first scene, whose art is read while the window opens, which takes as
    // long. The window's pixels are known only once it is open: where it has more than it was asked for, the
    // stage takes them at once.
    Engine& engine = game.GetEngine();
    engine.Update(0);
    PaintAhead firstPicture(engine.Draw());
    Display display(window);
    display.Adopt(firstPicture.Take());
    if (display.PixelSize() != engine.GetStage().PixelSize()) engine.GetStage().Resize(display.PixelSize());
    WindowLoop(engine, display).Run();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "marvello: {}\n", failure.what());
    ShowFailureWindow("Marvello", failure.what());
    return 1;
  }
}
