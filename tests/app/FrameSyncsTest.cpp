// No frame waits for the disk: what the player does, and the start, syncs the saved game, the preferences and
// the level's record on other threads than the main one.
#include "support/EventsPlaytest.h"
#include "support/TestDisk.h"

namespace Tamsel {

namespace {

using testing::IsEmpty;

struct FrameSyncs : EventsPlaytest {
  /// Each action after what sets it up, as the driver's commands.
  struct Action {
    const char* name;
    std::function<void()> setUp;
    std::vector<std::string> commands;
  };

  /// A player at level 15 with coins to spend, launched after `beforeLaunch`, then `afterLaunch`.
  void Ready(const TestLevel& level, std::initializer_list<std::string> beforeLaunch,
             std::initializer_list<std::string> afterLaunch) {
    UseLevel(level);
    Do({"set level 15", "set tutorials done", "set events off", "set coins 5000"});
    Do(beforeLaunch);
    Do({"launch"});
    Do(afterLaunch);
  }
  /// At the collection's claim popup, which a second win opens.
  void AtClaim() {
    LaunchAt(10);
    WinLevel(30);
    WinLevel(45);
  }

  MainThreadSyncs disk;
};

TEST_F(FrameSyncs, NoActionOfThePlayerNorTheStartSyncsOnTheMainThread) {
  const TestLevel oneMove{.moves = 1};
  const std::vector<Action> actions = {
      {"a level won, events off", [&] { Ready({}, {}, {"home", "play"}); }, {"drop 0", "home"}},
      {"a level won, events on", [&] { Ready({}, {"set events on"}, {"home", "play"}); }, {"drop 0", "home"}},
      {"a shop purchase", [&] { Ready({}, {}, {"home", "tap ShopTab"}); }, {"tap Buy", "tap Okay"}},
      {"a booster bought and used",
       [&] { Ready({}, {"set item booster_hammer 0"}, {"home", "play"}); },
       {"tap booster_hammer", "tap Action", "use booster_hammer 2 2"}},
      {"a level lost and played again",
       [&] { Ready(oneMove, {}, {"home", "play"}); },
       {"drop 3", "tap Close", "tap Action", "tap Action"}},
      {"an event reward claimed", [&] { AtClaim(); }, {"tap Backdrop", "home"}},
      {"the start", [&] { Ready({}, {}, {"home", "quit"}); }, {"launch", "quit"}},
  };
  for (const auto& [name, setUp, commands] : actions) {
    SCOPED_TRACE(name);
    Do({"reset"});
    setUp();
    disk.Arm();
    for (const std::string& command : commands) game.Run(command);
    const auto syncs = disk.Disarm();
    EXPECT_THAT(syncs.onMainThread, IsEmpty());
    // An action that kept nothing on the disk would pass unseen.
    EXPECT_GT(syncs.all, 0);
  }
}

}  // namespace

}  // namespace Tamsel
