// "player N": a seeded random player who wins and loses, buys in the shop and in levels, uses boosters, loses
// the line and is killed, and keeps the accounts of what the game told them. At the end, with the line back
// and the results sent, the backend must hold what the accounts say.
#include <algorithm>
#include <regex>

#include "home/widgets/HomeScreenCoins.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Strings.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/widgets/Label.h"
#include "playtest/Accounts.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace Tamsel {

namespace {
/// Longer than the longest pause between two sends of a kept result.
constexpr int kSecondsForResults = 65;
constexpr int kSecondsForAllLives = 9000;
/// A bad line can keep a popup up; so many failures in a row to go home are a fault.
constexpr int kMostTriesHome = 8;
/// More than the moves of a level.
constexpr int kMostDrops = 60;
constexpr const char* kMoves = "addmoves";
const std::vector<std::string> kBoosters{"booster_hammer", "booster_glove", "booster_drill",
                                         "booster_shuffle"};
const std::vector<std::string> kBadLines{"network off", "network flaky 0.95", "network flaky 1"};
constexpr std::array kAbsencesSeconds{30, 600, 3600};
constexpr std::array kWaitsSeconds{2, 20, 65};
const std::vector<std::string> kLines{"network on",        "network on",        "network off",
                                      "network flaky 0.3", "network flaky 0.7", "network flaky 1"};

/// The first active node with the name.
const Node* FindNamed(const Node& node, std::string_view name) {
  if (!node.IsActive()) return nullptr;
  if (node.Name() == name) return &node;
  for (const Node* child : node.Children()) {
    if (const Node* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

Holdings HoldingsOf(const PlayerSummary& player) {
  Holdings holdings{.level = player.level, .coins = player.coins};
  for (const auto& [id, count] : player.items) {
    if (count != 0) holdings.items[id] = count;
  }
  return holdings;
}

/// The first whole number in the text, read past its group separators.
std::optional<int64_t> NumberIn(const std::string& text) {
  static const std::regex kNumber(R"(\d[\d,]*)");
  std::smatch match;
  if (!std::regex_search(text, match, kNumber)) return std::nullopt;
  std::string digits = match.str();
  std::erase(digits, ',');
  return std::stoll(digits);
}

bool Contains(const Json& list, std::string_view value) {
  return std::ranges::any_of(list, [&](const Json& entry) { return entry.get<std::string>() == value; });
}

std::optional<int64_t> NumberAfter(const Json& texts, std::string_view label) {
  for (size_t index = 0; index + 1 < texts.size(); ++index) {
    if (texts[index].get<std::string>() == label) return NumberIn(texts[index + 1].get<std::string>());
  }
  return std::nullopt;
}

/// What the shop's popup said of a purchase.
std::optional<Told> ToldIn(const Json& texts) {
  if (Contains(texts, "Success")) return Told::Made;
  if (Contains(texts, "No Connection")) return Told::NotKnown;
  if (Contains(texts, "Error")) return Told::NotMade;
  return std::nullopt;
}

Goods GoodsOf(const StoreItemRecord& item) {
  Goods goods{.price = item.Cost.Currencies.ValueOr("coins", 0)};
  for (const auto& [id, range] : item.AvailableRewards.Guaranteed.Currencies) {
    if (id == "coins") goods.coins += range.Min;
  }
  for (const auto& [id, range] : item.AvailableRewards.Guaranteed.Items) goods.items[id] += range.Min;
  return goods;
}

/// The store item whose card holds the button.
std::optional<StoreItemRecord> CardOf(const Sight::ReachableButton& button) {
  const auto* handler = dynamic_cast<const Component*>(PointerRouter::PressHandlerAt(button.point));
  for (const Node* node = handler ? &handler->GetNode() : nullptr; node; node = node->Parent()) {
    if (auto item = GetSystem<EconomyService>().FindStoreItem(node->Name())) return item;
  }
  return std::nullopt;
}

/// The shop's cards that can be bought now, each by its button.
std::vector<std::pair<Sight::ReachableButton, StoreItemRecord>> ShopCards(Playtest& playtest) {
  std::vector<std::pair<Sight::ReachableButton, StoreItemRecord>> cards;
  for (const auto& button : Sight::Buttons(playtest.GetEngine().GetStage())) {
    if (button.name != "Buy") continue;
    if (auto item = CardOf(button)) cards.emplace_back(button, std::move(*item));
  }
  return cards;
}

/// "buy ID": touches the button of that store item's card in the shop, where every card's button is "Buy".
void Buy(Playtest& playtest, Arguments& arguments, Json&) {
  const std::string id = arguments.Word();
  for (const auto& [button, item] : ShopCards(playtest)) {
    if (item.Id != id) continue;
    playtest.TapAt(button.point);
    return playtest.Settle();
  }
  throw InvalidOperationError(fmt::format("No card of \"{}\" can be bought now.", id));
}

class RandomPlayer {
 public:
  RandomPlayer(Playtest& playtest, uint64_t seed, bool calm)
      : _playtest(playtest), _random(seed * 104729 + 3), _seed(seed), _calm(calm), _accounts(Backend()) {}

  void Play(int actions) {
    while (_accounts.Actions() < actions) Step();
    Finish();
  }

  Json Report() const {
    return {{"actions", _accounts.Actions()},     {"wins", _accounts.Wins()},
            {"wonCoins", _accounts.WonCoins()},   {"purchases", _purchases},
            {"uncertain", _accounts.Uncertain()}, {"nextLevel", _accounts.NextLevel()}};
  }

 private:
  Holdings Backend() { return HoldingsOf(_playtest.Admin().Player()); }
  Json State() { return ReportState(_playtest); }
  bool Chance(int percent) { return _random.Range(0, 100) < percent; }

  /// Runs one command as the next action. A failure ends the run, unless `mayFail`.
  std::optional<Json> Do(const std::string& command, bool mayFail = false) {
    _accounts.BeginAction(command);
    std::optional<Json> answer;
    std::string failure;
    try {
      answer = _playtest.Run(command);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    _accounts.Observe(Backend());
    if (!answer && !mayFail) Fail(fmt::format("'{}' failed: {}", command, failure));
    return answer;
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    std::string trail;
    for (size_t index = 0; index < _accounts.Commands().size(); ++index)
      trail += fmt::format("{}{}: {}", index == 0 ? "" : " / ", index + 1, _accounts.Commands()[index]);
    throw Error(fmt::format("seed {}, after {} actions:\n{}\nthe actions: {}", _seed, _accounts.Actions(),
                            problem, trail));
  }

  void Step() {
    if (!_playtest.IsLaunched()) {
      Do("launch");
      return;
    }
    const Json state = State();
    const Json& popups = state["popups"];
    const Json& texts = state["texts"];
    const bool inPopup = Contains(popups, "GeneralLayoutPopup");
    if (inPopup && (Contains(texts, "Continue") || Contains(texts, "Try Again"))) return AtResult(state);
    if (inPopup && Contains(texts, "Out of moves!")) return AtMovesOffer(state);
    // The question whether to quit, after an offer was closed.
    if (inPopup && Contains(texts, "Quit level")) {
      Do(Chance(75) ? "tap Action" : "tap Close");
      return;
    }
    if (!state["level"].is_null() && popups.empty()) return InLevel(state);
    if (state["screen"] == "JellyHomeScreen" && popups.empty() && state["level"].is_null())
      return AtHome(state);
    // A start needs the line: it waits with "Try Again".
    if (state["scene"] == "SplashScene" && Contains(popups, "ConnectionLostPopup")) {
      if (!Mischief(50)) Do("tap Try Again", /*mayFail=*/true);
      return;
    }
    if (Do("home", /*mayFail=*/true)) {
      _stuck = 0;
    } else if (++_stuck == kMostTriesHome) {
      Fail(fmt::format("no way leads home from {}", State().dump()));
    }
  }

  // The choices everywhere: the line, an absence, a kill or a quit.
  bool Mischief(int percent) {
    if (_calm || !Chance(percent)) return false;
    switch (_random.Range(0, 8)) {
      case 0:
        Do("kill");
        break;
      case 1:
        Do("quit");
        break;
      case 2:
        Do(fmt::format("away {}", _random.Pick(kAbsencesSeconds)));
        break;
      case 3:
        Do(fmt::format("wait {}", _random.Pick(kWaitsSeconds)));
        break;
      default:
        Do(_random.Pick(kLines));
    }
    return true;
  }

  void AtResult(const Json& state) {
    TakeResult(state);
    if (Mischief(20)) return;
    Do("home");
  }

  /// A win counts once its popup shows, whatever happens next.
  void TakeResult(const Json& state) {
    if (_resultSeen || !Contains(state["popups"], "GeneralLayoutPopup")) return;
    if (Contains(state["texts"], "You win:")) {
      _accounts.Won(_level, NumberAfter(state["texts"], "You win:").value_or(0));
    } else if (!Contains(state["texts"], "Try Again")) {
      return;
    }
    _resultSeen = true;
  }

  void AtHome(const Json& state) {
    CheckShownLevel(state);
    if (Mischief(30)) return;
    if (Chance(25)) return Shop();
    if (state["player"]["lives"].get<int>() == 0) {
      Do(fmt::format("away {}", kSecondsForAllLives));
      return;
    }
    if (!Do("play", /*mayFail=*/true)) return;
    const Json level = State()["level"];
    if (level.is_null()) return;
    _level = level["number"].get<int>();
    _resultSeen = false;
    _accounts.Opened(_level);
  }

  void InLevel(const Json& state) {
    if (Mischief(15)) return;
    const int choice = _random.Range(0, 100);
    if (choice < 40) {
      Do("autoplay");
    } else if (choice < 70) {
      DropBadly();
    } else if (choice < 92) {
      UseBooster(state);
    } else {
      Do("home");
    }
  }

  /// Drops into one column, a few times or until something shows, which soon runs out of moves.
  void DropBadly() {
    const int column = _random.Range(0, 2);
    for (int drops = Chance(40) ? kMostDrops : _random.Range(2, 9); drops > 0; --drops) {
      const Json state = State();
      if (state["level"].is_null() || !state["popups"].empty()) return;
      if (!Do(fmt::format("drop {}", column), /*mayFail=*/true)) return;
    }
  }

  /// The count on the booster's button, also when a popup covers it. At none the button shows a "+" for the
  /// shop, and its counter, hidden, still holds the count.
  std::optional<int64_t> ShownCount(const std::string& booster) {
    const Node* button = FindNamed(_playtest.GetEngine().GetStage().Root(), booster);
    if (!button) return std::nullopt;
    for (const Label* label : button->FindAllInChildren<Label>(Search::IncludeInactive)) {
      if (const auto number = NumberIn(label->VisibleText())) return number;
    }
    return std::nullopt;
  }

  void UseBooster(const Json& state) {
    const std::string booster = _random.Pick(kBoosters);
    const auto before = ShownCount(booster);
    if (!before || *before == 0) return;
    std::vector<std::pair<int, int>> filled;
    const Json& rows = state["level"]["cells"];
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        if (!rows[y][x].get<std::string>().empty()) filled.emplace_back(x, y);
      }
    }
    if (filled.empty()) return;
    const auto [x, y] = _random.Pick(filled);
    if (!Do(fmt::format("use {} {} {}", booster, x, y), /*mayFail=*/true)) return;
    // The command arms the booster and applies it, and on a good line its count always drops by one. The
    // count follows the inventory too, which a purchase settled late can raise at the same moment, so it
    // cannot tell.
    _accounts.Used(booster, 1);
  }

  void AtMovesOffer(const Json& state) {
    if (Mischief(15)) return;
    // A purchase on a bad line is where the accounts are most at risk.
    if (!_calm && Chance(25)) {
      Do(_random.Pick(kBadLines));
      return;
    }
    const auto button = Sight::FindButton(_playtest.GetEngine().GetStage(), "Action");
    if (!Chance(60) || !button) {
      Do("tap Close");
      return;
    }
    const auto item = MovesOffer(*button);
    const int movesBefore = state["level"]["movesLeft"].get<int>();
    const std::string what = fmt::format("Play on {}", item.price);
    Do("tap Action");
    Told told = Told::Made;
    for (int answers = 0; answers < 3; ++answers) {
      const Json after = State();
      if (Contains(after["popups"], "ConnectionLostPopup")) {
        told = Told::NotKnown;
        Do("tap Okay");
      } else if (Contains(after["texts"], "Error")) {
        told = Told::NotMade;
        Do("tap Okay");
      } else {
        break;
      }
    }
    const Json after = State();
    if (!after["level"].is_null() && after["popups"].empty() &&
        after["level"]["movesLeft"].get<int>() > movesBefore)
      return _accounts.Delivered(what, item, kMoves, item.items.at(kMoves));
    if (told == Told::Made) Fail(fmt::format("{} said nothing and gave no moves: {}", what, after.dump()));
    _accounts.Bought(what, item, told, kMoves);
    ++_purchases;
  }

  Goods MovesOffer(const Sight::ReachableButton& button) {
    int64_t price = 0;
    for (const auto& text : button.texts) price = NumberIn(text).value_or(price);
    return {.price = price, .items = {{kMoves, 5}}};
  }

  void Shop() {
    if (!Do("tap ShopTab", /*mayFail=*/true)) return;
    const auto cards = ShopCards(_playtest);
    if (!cards.empty() && !Mischief(20)) {
      const StoreItemRecord& item = _random.Pick(cards).second;
      Do("buy " + item.Id);
      const Json texts = State()["texts"];
      const auto told = ToldIn(texts);
      if (!told) Fail(fmt::format("the purchase of {} told nothing: {}", item.Id, texts.dump()));
      _accounts.Bought(fmt::format("{} ({})", item.Name, GoodsOf(item).price), GoodsOf(item), *told);
      ++_purchases;
      Do("tap Okay");
    }
    if (_playtest.IsLaunched()) Do("tap HomeTab", /*mayFail=*/true);
  }

  void CheckShownLevel(const Json& state) {
    for (const auto& text : state["texts"]) {
      const std::string shown = text.get<std::string>();
      if (!shown.starts_with("Level ")) continue;
      if (const auto level = NumberIn(shown); level && *level != _accounts.NextLevel())
        _accounts.Contradict(fmt::format("the home screen shows \"{}\", but the next level is {}", shown,
                                         _accounts.NextLevel()));
      return;
    }
  }

  static std::optional<int64_t> ShownCoins() {
    const auto* counter = FindOnStage<HomeScreenCoins>();
    const Node* amount = counter ? counter->GetNode().Find("Amount") : nullptr;
    const auto* label = amount ? amount->TryGet<Label>() : nullptr;
    return label ? NumberIn(std::string(label->VisibleText())) : std::nullopt;
  }

  void Finish() {
    if (_playtest.IsLaunched()) TakeResult(State());
    Do("network on");
    if (!_playtest.IsLaunched()) Do("launch");
    Do("home");
    Do(fmt::format("wait {}", kSecondsForResults));
    Do("home");
    const Json state = State();
    CheckShownLevel(state);
    const Holdings backend = Backend();
    if (const auto shown = ShownCoins(); shown && *shown != backend.coins)
      _accounts.Contradict(
          fmt::format("the home screen shows {} coins, the backend holds {}", *shown, backend.coins));
    if (const auto problems = _accounts.Reconcile(backend)) Fail(*problems);
  }

  Playtest& _playtest;
  RandomSource _random;
  uint64_t _seed;
  /// On a good line, and never killed.
  bool _calm;
  Accounts _accounts;
  int _level = 0;
  bool _resultSeen = true;
  int _purchases = 0;
  int _stuck = 0;
};

void Player(Playtest& playtest, Arguments& arguments, Json& answer) {
  const int actions = arguments.Integer();
  const bool calm = !arguments.IsEmpty() && arguments.OneOf({"calm"}) == "calm";
  RandomPlayer player(playtest, playtest.GetOptions().seed, calm);
  player.Play(actions);
  answer = player.Report();
}
}  // namespace

void AddPlayerCommand(CommandTable& commands) { commands.insert({{"player", Player}, {"buy", Buy}}); }

}  // namespace Tamsel
