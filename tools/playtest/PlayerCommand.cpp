// "player N [calm]": lets a random player chosen by the seed take about N actions, then answers with what it
// did; `calm` keeps its line on and its process alive.
#include "playtest/Command.h"
#include "playtest/RandomPlayer.h"

namespace Tamsel {

namespace {
void Player(Playtest& playtest, Arguments& arguments, Json& answer) {
  const int actions = arguments.Integer();
  const bool calm = !arguments.IsEmpty() && arguments.OneOf({"calm"}) == "calm";
  RandomPlayer player(playtest, playtest.GetOptions().seed, calm);
  player.Play(actions);
  answer = player.Report();
}
}  // namespace

void AddPlayerCommand(CommandTable& commands) { commands["player"] = Player; }

}  // namespace Tamsel
