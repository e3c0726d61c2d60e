// The commands that make moves in a level.
#include "playtest/Command.h"
#include "playtest/JellyLevel.h"

namespace Tamsel {

namespace {
void RequireGame(const Playtest& playtest) {
  if (!playtest.IsLaunched()) throw InvalidOperationError("The game is not running.");
}

void Drop(Playtest& playtest, Arguments& arguments, Json&) {
  RequireGame(playtest);
  JellyLevel::Drop(playtest, arguments.Integer());
  playtest.Settle();
}

void Use(Playtest& playtest, Arguments& arguments, Json&) {
  RequireGame(playtest);
  const std::string booster = arguments.Word();
  const int x = arguments.Integer();
  JellyLevel::Use(playtest, booster, {x, arguments.Integer()});
  playtest.Settle();
}
}  // namespace

void AddLevelCommands(CommandTable& commands) { commands.insert({{"drop", Drop}, {"use", Use}}); }

}  // namespace Tamsel
