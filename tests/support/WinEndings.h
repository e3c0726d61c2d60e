// Plays a win that the game is made to end at some moment after, and tells what the next launch finds.
#pragma once

#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "playtest/Sight.h"
#include "support/LevelPlay.h"

namespace Tamsel {

/// What the backend holds after a relaunch.
struct NextLaunch {
  int64_t level = 0;
  int64_t coins = 0;
  int lives = 0;
  /// The counts of every stage of every live event.
  int64_t events = 0;
  /// The stats of the items collected, by stat.
  std::map<std::string, int64_t> collected;

  bool operator==(const NextLaunch&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const NextLaunch& p) {
    out << "level " << p.level << ", coins " << p.coins << ", lives " << p.lives << ", events " << p.events;
    for (const auto& [stat, value] : p.collected) out << ", " << stat << " " << value;
    return out;
  }
};

enum class Ending { Quit, Kill };

/// How far the level's end gets after the winning move, and how the game then ends.
struct Moment {
  const char* name;
  std::function<void(Playtest&)> reach;
  Ending ending = Ending::Kill;
};

inline void TapWithoutSettling(Playtest& game, std::string_view label) {
  const auto button = Sight::FindButton(game.GetEngine().GetStage(), label);
  ASSERT_TRUE(button) << label;
  game.TapAt(button->point);
}

inline std::function<void(Playtest&)> After(float seconds) {
  return [seconds](Playtest& game) { game.Wait(seconds); };
}

/// From the result popup, on the way home.
inline std::function<void(Playtest&)> HomewardFor(float seconds) {
  return [seconds](Playtest& game) {
    game.Settle();
    TapWithoutSettling(game, "Continue");
    game.Wait(seconds);
  };
}

/// Each with a quit and with a kill.
inline std::vector<Moment> BothEndings(std::vector<Moment> moments) {
  std::vector<Moment> both;
  for (Moment& moment : moments) {
    both.push_back(moment);
    moment.ending = Ending::Quit;
    both.push_back(std::move(moment));
  }
  return both;
}

struct WinEndings : LevelPlay {
  explicit WinEndings(Playtest::Options options = {}) : LevelPlay(std::move(options)) {}

  /// From a new account at `playerLevel`, with the live events on, into a level that the winning move wins.
  template <class Level>
  void Enter(const Level& level, int playerLevel) {
    Do({"reset" + std::string(game.GetOptions().game.classic ? " classic" : "")});
    UseLevel(level);
    Do({"set level " + std::to_string(playerLevel), "set tutorials done", "set coins 100", "set events on",
        "launch", "home", "play"});
  }

  NextLaunch Relaunch(Ending ending = Ending::Kill) {
    if (game.IsRunning()) Do({ending == Ending::Quit ? "quit" : "kill"});
    Do({"network on", "launch"});
    const PlayerSummary player = Player();
    int64_t events = 0;
    for (const AchievementRecord& event : GetSystem<AchievementService>().RepeatAchievements()) {
      for (const auto& stage : event.SubAchievements) events += stage.Count;
    }
    std::map<std::string, int64_t> collected;
    for (const auto& [stat, record] : GetSystem<StatsService>().PublicStats()) {
      if (stat.ends_with("_collected")) collected[stat] = record.Value;
    }
    return {player.level, player.coins, player.lives, events, std::move(collected)};
  }

  /// Plays the win out to the home screen and relaunches.
  template <class Level>
  NextLaunch OneWin(const Level& level, int playerLevel, const std::function<void(Playtest&)>& winningMove) {
    Enter(level, playerLevel);
    winningMove(game);
    Do({"settle", "tap Continue"});
    return Relaunch();
  }

  /// Every failing call is logged.
  void ExpectFailedCalls() { expectedErrors = {"Failed to"}; }
};

}  // namespace Tamsel
