// The command "monkey": a careless player, who does not wait for animations.
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace Tamsel {

namespace {
Vec2 Anywhere(Playtest& playtest) {
  // A braced list is evaluated from left to right, so x is drawn before y and a seed gives the
  // same points again.
  return playtest.GetEngine().GetStage().View().At({playtest.Random().Value(), playtest.Random().Value()});
}

void TapAnywhere(Playtest& playtest) { playtest.TapAt(Anywhere(playtest)); }

void TapAButton(Playtest& playtest) {
  const auto buttons = Sight::Buttons(playtest.GetEngine().GetStage());
  if (buttons.empty()) return TapAnywhere(playtest);
  // The point is kept because the first tap may change the screen. A second tap then lands on the
  // same place, and does nothing if the game has quit.
  const Vec2 point = playtest.Random().Pick(buttons).point;
  playtest.TapAt(point);
  if (playtest.Random().Range(0, 8) == 0) playtest.TapAt(point);
}

void Drag(Playtest& playtest) {
  const Vec2 from = Anywhere(playtest), to = Anywhere(playtest);
  playtest.Drag(from, to, playtest.Random().Range(1, 12));
}

void Dawdle(Playtest& playtest) { playtest.Wait(playtest.Random().Range(0.f, 1.5f)); }

void Leave(Playtest& playtest) {
  static constexpr std::array kAbsencesSeconds = {1., 30., 1800., 86400.};
  playtest.Away(playtest.Random().Pick(kAbsencesSeconds));
}

struct Habit {
  int percent;
  void (*act)(Playtest&);
};
// With a sum below 100 some rolls would do nothing. A roll of 60 leaves 35, then 10, then -10,
// which is a Drag.
constexpr Habit kHabits[] = {{25, TapAButton}, {25, TapAnywhere}, {20, Drag}, {29, Dawdle}, {1, Leave}};

void ActOnce(Playtest& playtest) {
  int roll = playtest.Random().Range(0, 100);
  for (const Habit& habit : kHabits) {
    roll -= habit.percent;
    if (roll < 0) return habit.act(playtest);
  }
}

void Monkey(Playtest& playtest, Arguments& arguments, Json&) {
  for (int actions = arguments.Integer(); actions > 0; --actions) {
    if (!playtest.IsLaunched()) playtest.Launch();
    ActOnce(playtest);
  }
  playtest.Settle();
  // Settle() also ends when the game has quit, so the game is started again here and the next
  // command finds it running.
  if (playtest.IsLaunched()) return;
  playtest.Launch();
  playtest.Settle();
}
}  // namespace

void AddMonkeyCommand(CommandTable& commands) { commands.emplace("monkey", Monkey); }

}  // namespace Tamsel
