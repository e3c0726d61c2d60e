// Reads driver commands from standard input and answers each with one line of JSON.
#include <iostream>

#include "app/CommandLine.h"
#include "platform/base/Json.h"
#include "platform/engine/DeviceLanguage.h"
#include "playtest/Playtest.h"

using namespace Tamsel;

namespace {
Json Answer(Playtest& playtest, const std::string& line) {
  Json answer = {{"ok", true}};
  try {
    answer.update(playtest.Run(line));
  } catch (...) {
    answer = {{"ok", false}, {"error", Describe(std::current_exception())}};
  }
  return answer;
}
}  // namespace

// A failure to start the game, or a fault of the driver's own, should end it loudly: whoever drives it then
// reads the cause on the error stream.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  // The device speaks the language of the driver's environment, as the game's window does.
  Playtest::Options options{.systemLanguage = PreferredSystemLanguage(), .echo = LogLevel::Warning};
  CLI::App app("Plays Marvello without a display, by commands on standard input.");
  AddGameOptions(app, options.game, options.size);
  app.add_option("--seed", options.seed, "Seeds every random choice (1)");
  const auto readClock = [&options](const std::string& text) {
    const auto start = ParseUtc(text);
    if (!start) throw CLI::ValidationError("--clock", "expected a time such as 2027-01-04T12:00:00Z");
    options.start = *start;
  };
  app.add_option_function<std::string>("--clock", readClock, "The time at the start")->type_name("UTC");
  app.add_flag_callback("--verbose", [&options] { options.echo = LogLevel::Debug; }, "Log every line");
  CLI11_PARSE(app, argc, argv);

  Playtest playtest(options);
  bool allSucceeded = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (Trim(line).empty() || line.starts_with('#')) continue;
    const Json answer = Answer(playtest, line);
    allSucceeded &= answer["ok"].get<bool>();
    // Flushed, since whoever drives the game waits for each answer before it sends the next command.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
  return allSucceeded ? 0 : 1;
}
