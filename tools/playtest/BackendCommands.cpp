// The commands that arrange the saved game and the line to the backend.
#include "platform/backend/BackendAdmin.h"
#include "playtest/Command.h"

namespace Tamsel {

namespace {
// Each branch reads just the words it needs, and what follows them on the line is not looked at.
// The running game is ruled out before any argument is read.
void Set(Playtest& playtest, Arguments& arguments, Json&) {
  if (playtest.IsLaunched())
    throw InvalidOperationError("The account can only be set while the game is not running.");
  BackendAdmin& admin = playtest.Admin();
  const std::string what =
      arguments.OneOf({"level", "coins", "lives", "item", "stat", "tutorials", "events"});
  if (what == "level") return admin.SetLevel(arguments.Integer());
  if (what == "coins") return admin.SetCoins(arguments.Integer());
  if (what == "lives") return admin.SetLives(arguments.Integer());
  if (what == "events") return admin.SetEventsEnabled(arguments.OneOf({"on", "off"}) == "on");
  if (what == "tutorials") {
    // The word is read only to insist on it: anything but "done" throws before the tutorials are
    // completed.
    arguments.OneOf({"done"});
    return admin.CompleteTutorials();
  }
  // Only "item" and "stat" get here. Both take an id and then a whole number, as in "set item ID
  // 3".
  const std::string id = arguments.Word();
  what == "item" ? admin.SetItem(id, arguments.Integer()) : admin.SetStat(id, arguments.Integer());
}

void Flag(Playtest& playtest, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  // The value is the whole remainder of the line, so it may hold spaces or be empty.
  playtest.Admin().SetFlag(name, arguments.Rest());
}

void Network(Playtest& playtest, Arguments& arguments, Json&) {
  const std::string mode = arguments.OneOf({"on", "off", "flaky"});
  if (mode == "on") return playtest.Network().SetOn();
  if (mode == "off") return playtest.Network().SetOff();
  // Only "flaky" reads a number, and it throws without one.
  playtest.Network().SetFlaky(static_cast<float>(arguments.Number()));
}
}  // namespace

void AddBackendCommands(CommandTable& commands) {
  commands.insert({{"set", Set}, {"flag", Flag}, {"network", Network}});
}

}  // namespace Tamsel
