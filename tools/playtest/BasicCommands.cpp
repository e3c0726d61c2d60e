// The commands that need nothing but the engine.
#include <algorithm>

#include "playtest/Command.h"

namespace Tamsel {

namespace {
// Returns once the game has settled, whereas "start" launches and returns at once.
void Launch(Playtest& playtest, Arguments&, Json&) {
  playtest.Launch();
  playtest.Settle();
}

void Reset(Playtest& playtest, Arguments& arguments, Json&) {
  // IsEmpty must be asked first, because OneOf throws on a missing word. A bare "reset" passes
  // false, "reset classic" passes true, and any other word throws.
  playtest.Reset(!arguments.IsEmpty() && arguments.OneOf({"classic"}) == "classic");
}

void Wait(Playtest& playtest, Arguments& arguments, Json&) {
  playtest.GetEngine();
  playtest.Wait(static_cast<float>(arguments.Number()));
}

void Away(Playtest& playtest, Arguments& arguments, Json&) {
  playtest.Away(arguments.Number());
  playtest.Settle();
}

// Sends a single event and does not settle, so a gesture can be put together from several
// commands: "touch down 10 20", "touch move 30 20", "touch up 30 20".
void Touch(Playtest& playtest, Arguments& arguments, Json&) {
  using enum PointerInput::Kind;
  const std::string kind = arguments.OneOf({"down", "move", "up", "cancel"});
  // Declarators are initialised from left to right, so x gets the first number. As two arguments
  // of one function call, the order of reading would be unspecified.
  const double x = arguments.Number(), y = arguments.Number();
  playtest.Send(PointerInput{kind == "down"   ? Down
                             : kind == "move" ? Move
                             : kind == "up"   ? Up
                                              : Cancel,
                             {x, y}});
}

void Type(Playtest& playtest, Arguments& arguments, Json&) {
  playtest.Send(TextInput{arguments.Rest()});
  playtest.Settle();
}

void Key(Playtest& playtest, Arguments& arguments, Json&) {
  std::string key = arguments.Word();
  // Word never returns an empty string, so front() is valid. "escape" becomes "Escape", and the
  // other letters stay as typed.
  key.front() = static_cast<char>(std::toupper(key.front()));
  playtest.Send(KeyInput{key});
  // The press itself may end the game, so the release is sent only if it still runs.
  if (playtest.IsRunning()) playtest.Send(KeyInput{.key = key, .released = true});
  playtest.Settle();
}

void Show(Playtest& playtest, Arguments& arguments, Json&) {
  playtest.Show(arguments.Rest());
  playtest.Settle();
}

void Profile(Playtest& playtest, Arguments&, Json& answer) {
  auto [frames, costs] = playtest.TakeFrameCosts();
  answer["frames"] = frames;
  // With no costs recorded, one default entry keeps the indexing, back() and max below valid. The
  // frame count has already been answered and is not affected.
  if (costs.empty()) costs.emplace_back();
  std::ranges::sort(costs, {}, &Playtest::FrameCost::milliseconds);
  // The costs are in ascending order here. With 200 entries the median is at index 100, the 99th
  // percentile at 198 and the maximum at 199; with fewer than 101, the last two coincide.
  answer["p50Ms"] = costs[costs.size() / 2].milliseconds;
  answer["p99Ms"] = costs[costs.size() * 99 / 100].milliseconds;
  answer["maxMs"] = costs.back().milliseconds;
  answer["maxDrawCalls"] = std::ranges::max(costs, {}, &Playtest::FrameCost::drawCalls).drawCalls;
  // The shown times may rank the frames differently, so their percentiles need a sort of their
  // own.
  std::ranges::sort(costs, {}, &Playtest::FrameCost::shownMilliseconds);
  answer["shownP50Ms"] = costs[costs.size() / 2].shownMilliseconds;
  answer["shownP99Ms"] = costs[costs.size() * 99 / 100].shownMilliseconds;
  answer["shownMaxMs"] = costs.back().shownMilliseconds;
  float total = 0;
  for (const auto& cost : costs) total += cost.shownMilliseconds;
  answer["shownMs"] = total;
}
}  // namespace

void AddBasicCommands(CommandTable& commands) {
  // The lambdas capture nothing, which lets them convert to the plain function pointers of the
  // table. A name that is already in the table keeps its earlier command, since insert does not
  // overwrite.
  commands.insert({
      {"launch", Launch},
      {"start", [](Playtest& playtest, Arguments&, Json&) { playtest.Launch(); }},
      {"quit", [](Playtest& playtest, Arguments&, Json&) { playtest.Quit(); }},
      {"kill", [](Playtest& playtest, Arguments&, Json&) { playtest.Kill(); }},
      {"reset", Reset},
      {"settle", [](Playtest& playtest, Arguments&, Json&) { playtest.Settle(); }},
      {"wait", Wait},
      {"away", Away},
      {"tap", [](Playtest& playtest, Arguments& arguments, Json&) { playtest.Tap(arguments.Rest()); }},
      {"touch", Touch},
      {"type", Type},
      {"key", Key},
      {"state", [](Playtest& playtest, Arguments&, Json& answer) { answer = ReportState(playtest); }},
      {"shot", [](Playtest& playtest, Arguments& arguments, Json&) { playtest.Shoot(arguments.Rest()); }},
      {"show", Show},
      {"render", [](Playtest& playtest, Arguments& arguments,
                    Json&) { playtest.SetRendering(arguments.OneOf({"on", "off"}) == "on"); }},
      {"profile", Profile},
  });
}

}  // namespace Tamsel
