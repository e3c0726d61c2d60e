// The options that the game and the playtest driver share.
#pragma once

#include <CLI/CLI.hpp>

#include "app/GameOptions.h"
#include "harness/scenes/EffectScenes.h"
#include "platform/base/Geometry.h"
#include "platform/base/Strings.h"

namespace Tamsel {

// The callbacks below keep a reference to `options` and write to it while the app parses, so it
// has to outlive the parse.
inline void AddDeveloperOptions(CLI::App& app, GameOptions& options) {
  const std::string group = "Developer options";
  app.add_flag("--classic", options.classic, "Play the older board mode")->group(group);

  // Only a name from `kNames` is stored, so `options.scene` stays empty or names a listed scene.
  // `ValidationError` is one of CLI11's parse errors, so a wrong name is reported as a misspelt
  // option is.
  const auto readScene = [&options](const std::string& name) {
    if (std::ranges::count(EffectScenes::kNames, name) == 0) {
      throw CLI::ValidationError("--scene", "expected one of the scenes that --help lists");
    }
    options.scene = name;
  };
  app.add_option_function<std::string>("--scene", readScene, "Open an effect scene")
      ->type_name("NAME")
      ->group(group);
  // The footer is part of what `--help` prints, which is where the error above sends the player.
  std::string scenes = "Scenes:";
  for (const std::string_view name : EffectScenes::kNames) scenes.append("\n  ").append(name);
  app.footer(scenes);

  const auto readEnvironment = [&options](const std::string& name) {
    using enum DevelopmentEnvironment;
    for (const auto environment : {Dev, QA, Production}) {
      if (EqualsIgnoreCase(name, NameOf(environment))) options.environment = environment;
    }
    // The field starts empty, so if it is still empty after the loop, no name matched. Case does
    // not count: `qa` gives QA.
    if (!options.environment) throw CLI::ValidationError("--environment", "expected Dev, QA or Production");
  };
  app.add_option_function<std::string>("--environment", readEnvironment,
                                       "Dev, QA or Production; in the first two F1 opens the console")
      ->type_name("NAME")
      ->group(group);
}

inline void AddGameOptions(CLI::App& app, GameOptions& options, Vec2Int& size) {
  app.set_version_flag("--version", "Marvello " MARVELLO_VERSION);
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
  // Left out, it names the platform's folder; given empty, it would name that too, which was hardly meant.
  app.add_option("--data-dir", options.dataDir, "Where progress is saved")
      ->type_name("DIR")
      ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; });
  // "540x960" gives 540 and 960. "540" alone has one part, which is both front and back and would
  // pass as 540x540, hence the count of the parts. A side that is no number becomes 0 and fails
  // the lower bound. `size` is written before the check, so it means nothing after a failed parse.
  const auto readSize = [&size](const std::string& text) {
    constexpr int kLargest = 8192;
    const auto sides = Split(text, 'x');
    size = {ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargest) {
      throw CLI::ValidationError("--size", "expected a size such as 540x960");
    }
  };
  app.add_option_function<std::string>("--size", readSize, "The window's size (540x960)")->type_name("WxH");
  AddDeveloperOptions(app, options);
}

}  // namespace Tamsel
