// No frame waits for the disk: what the player does, and the start, syncs the saved game, the preferences and
// the level's record on other threads than the main one.
#include "platform/base/Strings.h"
#include "support/LevelPlay.h"
#include "support/TestDisk.h"

namespace Tamsel {

namespace {

using testing::IsEmpty;

struct FrameSyncs : LevelPlay {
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
  /// A level that scores in the league.
  struct LeagueLevel {
    std::string Text() const {
      return ReplaceAll(TestLevel{}.Text(), R"("levelRewards": {)",
                        R"("levelRewards": {"BlocksMultiplier": {"baseAmount": 31, "movesMultiplier": 0}, )");
    }
  };
  /// At the league's claim popup, which the start after the end of a round that the player scored in opens.
  void AtClaim() {
    UseLevel(LeagueLevel{});
    Do({"set tutorials done", "set level 30", "launch", "home", "play", "autoplay", "home", "away 2400000",
        "quit", "launch"});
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
      // A new folder: the device's id and the protected store's key are written too.
      {"the first start", [] {}, {"launch", "home", "quit"}},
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
