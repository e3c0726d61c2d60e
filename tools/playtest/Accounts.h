// The accounts of a player who knows only what the game told them: the wins that it showed, the purchases
// and what each popup said of them, the goods used. Set against what the backend holds, they tell whether
// each win paid once, no level was skipped, and every purchase was charged once and delivered.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel {

/// What the backend holds that the accounts follow.
struct Holdings {
  int64_t level = 1;
  int64_t coins = 0;
  std::map<std::string, int64_t> items;
};

/// What a purchase costs and gives.
struct Goods {
  int64_t price = 0;
  int64_t coins = 0;
  std::map<std::string, int64_t> items;
};

/// What the game said of a purchase.
enum class Told { Made, NotMade, NotKnown };

class Accounts {
 public:
  explicit Accounts(Holdings start) : _start(std::move(start)), _next(_start.level) {}

  /// What follows belongs to this action, until the next one begins. Actions count from 1.
  void BeginAction(std::string command);
  int Actions() const { return static_cast<int>(_commands.size()); }
  const std::vector<std::string>& Commands() const { return _commands; }

  /// The result popup of a won level, and the coins that it showed.
  void Won(int level, int64_t coins);
  /// A level that the game opened: it must be the one after the last won.
  void Opened(int level);
  /// `forUse` names the goods of a purchase in a level that are used at once, such as moves: none may be
  /// bought while those that an earlier purchase paid for are held.
  void Bought(std::string what, Goods goods, Told told, std::string forUse = "");
  /// Goods that a level handed over, such as moves: bought on the spot with `goods`, or taken from those that
  /// an earlier purchase paid for, which must then have been held. They are used at once.
  void Delivered(std::string what, Goods goods, const std::string& item, int64_t count);
  void Used(const std::string& item, int64_t count);
  /// What the backend held after the action, for telling where the accounts began to differ.
  void Observe(Holdings backend);
  /// Something the game showed that cannot be right, whatever the backend holds.
  void Contradict(std::string problem);

  int NextLevel() const { return static_cast<int>(_next); }
  int Wins() const { return _wins; }
  int64_t WonCoins() const { return _wonCoins; }
  int Uncertain() const;

  /// Empty when the backend's holdings are those of the accounts, each purchase whose outcome the game could
  /// not tell taken as made or not as the backend holds it; else each difference, from the action where it
  /// began.
  std::optional<std::string> Reconcile(const Holdings& backend) const;

 private:
  enum class Kind { Win, Purchase, Delivery, Use };
  struct Entry {
    int action;
    Kind kind;
    std::string what;
    Goods goods;
    Told told = Told::Made;
    std::string item;
    int64_t count = 0;
  };
  /// The holdings after each action, under one reading of the uncertain entries, and what it breaks.
  struct Reading {
    std::vector<Holdings> afterAction;
    std::vector<std::string> faults;
    bool possible = true;
  };

  Reading Read(uint64_t choices) const;
  /// A purchase made, in this reading.
  void Buy(Reading& reading, Holdings& holdings, const Entry& entry) const;
  std::string Describe(int action) const;

  Holdings _start;
  int64_t _next;
  int _wins = 0;
  int64_t _wonCoins = 0;
  std::vector<std::string> _commands;
  std::vector<Entry> _entries;
  std::vector<Holdings> _observed;
  std::vector<std::string> _contradictions;
};

}  // namespace Tamsel
