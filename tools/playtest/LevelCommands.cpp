// The commands that make moves in a level.
#include "playtest/ClassicLevel.h"
#include "playtest/Command.h"
#include "playtest/JellyLevel.h"

namespace Tamsel {

namespace {
// Asks IsLaunched() and not IsRunning(), so a move is also refused while the engine is up only to
// show a template.
void RequireGame(const Playtest& playtest) {
  if (!playtest.IsLaunched()) throw InvalidOperationError("The game is not running.");
}

void Drop(Playtest& playtest, Arguments& arguments, Json&) {
  RequireGame(playtest);
  JellyLevel::Drop(playtest, arguments.Integer());
  playtest.Settle();
}

void Place(Playtest& playtest, Arguments& arguments, Json&) {
  RequireGame(playtest);
  const int x = arguments.Integer();
  ClassicLevel::Place(playtest, {x, arguments.Integer()});
  playtest.Settle();
}

void Use(Playtest& playtest, Arguments& arguments, Json&) {
  RequireGame(playtest);
  // Each read takes the next argument, so the reads must keep the order of the line: "use
  // booster_hammer 3 5" gives x = 3 and y = 5.
  const std::string booster = arguments.Word();
  const int x = arguments.Integer();
  // Both functions share one signature, so the mode in the options alone decides which one gets
  // the booster.
  const auto use = playtest.GetOptions().game.classic ? ClassicLevel::Use : JellyLevel::Use;
  use(playtest, booster, {x, arguments.Integer()});
  playtest.Settle();
}
}  // namespace

void AddLevelCommands(CommandTable& commands) {
  commands.insert({{"drop", Drop}, {"place", Place}, {"use", Use}});
}

}  // namespace Tamsel
