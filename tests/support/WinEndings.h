// Plays a win that the game is made to end at some moment after, and tells what the next launch finds.
#pragma once

#include <filesystem>
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/system/SystemsContainer.h"

#include "platform/storage/DeviceStorage.h"
#include "playtest/Sight.h"
#include "support/FullDisk.h"
#include "support/LevelPlay.h"
#include "support/WriteProtection.h"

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

  /// The disk fills up in the middle of the level: the preferences' journal, made longer than the room
  /// left, cannot grow, while a file of up to that size can still be overwritten in place.
  std::unique_ptr<FullDisk> FillTheDisk() {
    constexpr rlim_t kRoomBelow = rlim_t{512} * 1024;
    Preferences().SetString("a long setting", std::string(kRoomBelow, '.'));
    return std::make_unique<FullDisk>(kRoomBelow);
  }

  /// What keeps the device's storage from writing, from the winning move until the game has ended.
  struct StorageFault {
    const char* name;
    /// Null where the machine cannot make the fault.
    std::function<std::shared_ptr<void>(WinEndings&)> begin;
  };
  static std::vector<StorageFault> StorageFaults() {
    return {{"the preferences alone refuse, and the backend books the win",
             [](WinEndings&) -> std::shared_ptr<void> {
               const auto folder =
                   std::filesystem::path(DeviceStorage::Current().ReservedFilePath("any")).parent_path();
               auto protection = std::make_shared<WriteProtection>(folder / "preferences.jsonl");
               return protection->Holds() ? protection : nullptr;
             }},
            {"the disk is full, and the network off", [](WinEndings& test) -> std::shared_ptr<void> {
               test.Do({"network off"});
               return test.FillTheDisk();
             }}};
  }

  /// Wins while `fault` holds, until the game has ended, and tells what the next launch then finds. None when
  /// the machine cannot make the fault.
  template <class Level>
  std::optional<NextLaunch> WinWhile(const StorageFault& fault, Ending ending, const Level& level,
                                     int playerLevel, const std::function<void(Playtest&)>& winningMove) {
    Enter(level, playerLevel);
    {
      const auto held = fault.begin(*this);
      if (!held) return std::nullopt;
      winningMove(game);
      Do({"settle", "tap Continue", ending == Ending::Quit ? "quit" : "kill"});
    }
    return Relaunch();
  }

  /// After each of the storage's faults, and each ending, the next launch books the win, once, and charges
  /// no life for it.
  template <class Level>
  void ExpectBookedWhateverTheStorageRefused(const Level& level, int playerLevel,
                                             const std::function<void(Playtest&)>& winningMove) {
    const NextLaunch win = OneWin(level, playerLevel, winningMove);
    expectedErrors = {"Failed to", "[Storage]"};
    for (const StorageFault& fault : StorageFaults()) {
      for (const Ending ending : {Ending::Kill, Ending::Quit}) {
        SCOPED_TRACE(std::string(fault.name) + (ending == Ending::Quit ? ", quit" : ", killed"));
        const auto next = WinWhile(fault, ending, level, playerLevel, winningMove);
        if (!next) {
          std::cerr << "Not tried where the file system cannot protect a file: " << fault.name << "\n";
          break;
        }
        EXPECT_EQ(*next, win);
        EXPECT_EQ(Relaunch(), win);
      }
    }
  }

  /// Every failing call is logged.
  void ExpectFailedCalls() { expectedErrors = {"Failed to"}; }
};

}  // namespace Tamsel
