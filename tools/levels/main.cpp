// Prints how often the bot wins each level, and proposes move limits. docs/levels.md tells how to use it.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "playtest/bot/LevelTrial.h"

using namespace Tamsel;

namespace {
constexpr int kLastOpeningLevel = 10;
constexpr int kMostMoves = 80;

/// The percentages of games that the bot should win.
struct Band {
  int least, aim, most;
};

Band BandOf(const LevelData& level) {
  static constexpr Band kOpening{90, 98, 100};
  static constexpr Band kByDifficulty[] = {{55, 75, 90}, {30, 42, 55}, {10, 20, 30}};
  return level.Level <= kLastOpeningLevel ? kOpening : kByDifficulty[static_cast<int>(level.Difficulty)];
}

/// The fewest moves with which the bot wins that often. Each limit is played anew, as the last pieces differ.
int ProposeMoveLimit(LevelData level, int games, int percent) {
  int low = 1, high = kMostMoves;
  while (low < high) {
    const int limit = level.SpawnerData.MoveLimit = level.SpawnerData.MovesLeft = (low + high) / 2;
    const LevelTrial trial = LevelTrial::Run(level, games);
    if (trial.PercentOf(trial.Wins) >= percent) {
      high = limit;
    } else {
      low = limit + 1;
    }
  }
  return low;
}

struct Options {
  std::vector<std::string> files;
  int games = 50;
  bool propose = false;
  std::optional<int> aim;
};

/// Read here rather than through the platform's files, which would bring the device's libraries.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot be read");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// False when the level is outside its band.
bool PrintRow(const std::string& file, const Options& options) {
  const LevelData level = LevelData::Parse(ReadFile(file));
  const LevelTrial trial = LevelTrial::Run(level, options.games);
  const Band band = BandOf(level);
  const int won = trial.PercentOf(trial.Wins);
  fmt::print("{:5} {:10} {:5} {:4}% {:4}% {:5.1f} {:5.0f}", level.Level, ToString(level.Difficulty),
             level.SpawnerData.MoveLimit, won, trial.PercentOf(trial.FullBoards),
             trial.PerWin(trial.MovesLeft), trial.PerWin(trial.Coins));
  if (options.propose)
    fmt::print(" {:8}", ProposeMoveLimit(level, options.games, options.aim.value_or(band.aim)));
  fmt::print("{}\n", won < band.least ? "  too hard" : won > band.most ? "  too easy" : "");
  return won >= band.least && won <= band.most;
}
}  // namespace

// A level that cannot be read or played is reported and counted; anything else is a fault of the tuner's
// own, which should end it loudly.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  Options options;
  CLI::App app("Lets the bot play levels. Exits with 1 when a win rate is outside its band.");
  app.add_option("files", options.files, "Level files")->required()->check(CLI::ExistingFile);
  app.add_option("--seeds", options.games, "Games a level (50)")->check(CLI::Range(1, 100'000));
  const auto propose = app.add_flag("--propose", options.propose, "Also propose a move limit");
  app.add_option("--aim", options.aim, "The win rate to propose for, in percent")->needs(propose);
  CLI11_PARSE(app, argc, argv);

  fmt::print("level difficulty moves   won  full  left coins{}\n", options.propose ? " proposed" : "");
  bool allInBand = true;
  for (const std::string& file : options.files) {
    try {
      allInBand &= PrintRow(file, options);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", file, error.what());
      allInBand = false;
    }
  }
  return allInBand ? 0 : 1;
}
