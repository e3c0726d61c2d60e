// A seeded random player who wins and loses, buys in the shop and in levels, uses boosters, loses the line
// and is killed, and keeps the accounts of what the game told them. At the end, with the line back and the
// results sent, the backend must hold what the accounts say.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Json.h"
#include "platform/base/RandomSource.h"
#include "playtest/Accounts.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace Tamsel {

class RandomPlayer {
 public:
  /// `calm`: on a good line, and never killed.
  RandomPlayer(Playtest& playtest, uint64_t seed, bool calm);

  /// Takes about so many actions, then checks the accounts; a failure throws with the seed and the actions.
  void Play(int actions);
  Json Report() const;

 private:
  Holdings Backend();
  Json State();
  bool Chance(int percent) { return _random.Range(0, 100) < percent; }

  /// Runs one command as the next action. A failure ends the run, unless `mayFail`.
  std::optional<Json> Do(const std::string& command, bool mayFail = false);
  [[noreturn]] void Fail(const std::string& problem) const;

  void Step();
  /// The choices everywhere: the line, an absence, a kill or a quit.
  bool Mischief(int percent);
  void AtResult(const Json& state);
  /// A win counts once its popup shows, whatever happens next.
  void TakeResult(const Json& state);
  void AtHome(const Json& state);
  void InLevel(const Json& state);
  /// Drops into one column, a few times or until something shows, which soon runs out of moves.
  void DropBadly();
  void UseBooster(const Json& state);
  void AtMovesOffer(const Json& state);
  static Goods MovesOffer(const Sight::ReachableButton& button);
  void Shop();
  void Bought(std::string what, Goods goods, Told told, std::string forUse = "");
  void Finish();

  Playtest& _playtest;
  RandomSource _random;
  uint64_t _seed;
  bool _calm;
  Accounts _accounts;
  int _level = 0;
  bool _resultSeen = true;
  int _purchases = 0;
  int _stuck = 0;
};

}  // namespace Tamsel
