/*
 * Plays by looking: each step reads the state afresh, picks the handler for what is showing, and
 * acts by running driver commands through Do(). Do() books the command and lets the accounts
 * observe the backend's holdings, while the handlers enter what the game itself told, such as wins
 * and purchases. Finish() then compares the two sides. The choices are drawn from one seeded
 * generator, so an added, removed or moved draw changes the rest of the run for a seed.
 */
#include "playtest/RandomPlayer.h"

#include <array>
#include <vector>

#include "playtest/AccountsCheck.h"
#include "playtest/Command.h"
#include "playtest/ShopCards.h"
#include "playtest/Shown.h"

namespace Tamsel {

namespace {
/// Longer than the longest pause between two sends of a kept result.
constexpr int kSecondsForResults = 65;
constexpr int kSecondsForAllLives = 9000;
/// A bad line can keep a popup up; so many failures in a row to go home are a fault.
constexpr int kMostTriesHome = 8;
/// More than the moves of a level.
constexpr int kMostDrops = 60;
// The key under which MovesOffer() stores the bought moves and AtMovesOffer() looks them up; at()
// throws if the two differ.
constexpr const char* kMoves = "addmoves";
const std::vector<std::string> kBoosters{"booster_hammer", "booster_glove", "booster_drill",
                                         "booster_shuffle"};
const std::vector<std::string> kBadLines{"network off", "network flaky 0.95", "network flaky 1"};
constexpr std::array kAbsencesSeconds{30, 600, 3600};
constexpr std::array kWaitsSeconds{2, 20, 65};
// "network on" stands here twice so that it is drawn in two of six picks.
const std::vector<std::string> kLines{"network on",        "network on",        "network off",
                                      "network flaky 0.3", "network flaky 0.7", "network flaky 1"};
}  // namespace

// Backend() already uses _playtest here, which works because _playtest is declared before
// _accounts.
RandomPlayer::RandomPlayer(Playtest& playtest, uint64_t seed, bool calm)
    : _playtest(playtest), _random(seed * 104729 + 3), _seed(seed), _calm(calm), _accounts(Backend()) {}

void RandomPlayer::Play(int actions) {
  while (_accounts.Actions() < actions) Step();
  Finish();
}

Json RandomPlayer::Report() const {
  return {{"actions", _accounts.Actions()},     {"wins", _accounts.Wins()},
          {"wonCoins", _accounts.WonCoins()},   {"purchases", _purchases},
          {"uncertain", _accounts.Uncertain()}, {"nextLevel", _accounts.NextLevel()}};
}

// Reads through the admin and not through the game, so it also works right after a kill.
Holdings RandomPlayer::Backend() { return HoldingsOf(_playtest.Admin().Player()); }

Json RandomPlayer::State() { return ReportState(_playtest); }

// The command is booked before it runs, so that the trail in Fail() includes the one that failed.
// An empty result means failure, and a caller that passes `mayFail` has to expect it.
std::optional<Json> RandomPlayer::Do(const std::string& command, bool mayFail) {
  _accounts.BeginAction(command);
  std::optional<Json> answer;
  std::string failure;
  try {
    answer = _playtest.Run(command);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Observed after a failure too, since a command may have changed the holdings before it threw.
  _accounts.Observe(Backend());
  if (!answer && !mayFail) Fail(fmt::format("'{}' failed: {}", command, failure));
  return answer;
}

// Numbers the commands from 1, as in "1: launch / 2: play", so that a run can be followed by hand.
void RandomPlayer::Fail(const std::string& problem) const {
  std::string trail;
  for (size_t index = 0; index < _accounts.Commands().size(); ++index)
    trail += fmt::format("{}{}: {}", index == 0 ? "" : " / ", index + 1, _accounts.Commands()[index]);
  throw Error(fmt::format("seed {}, after {} actions:\n{}\nthe actions: {}", _seed, _accounts.Actions(),
                          problem, trail));
}
void RandomPlayer::Step() {
  if (!_playtest.IsLaunched()) {
    Do("launch");
    return;
  }
  const Json state = State();
  const Json& popups = state["popups"];
  const Json& texts = state["texts"];
  // Results, the moves offer and the quit question share this popup name, so only their texts tell
  // them apart.
  const bool inPopup = Contains(popups, "GeneralLayoutPopup");
  if (inPopup && (Contains(texts, "Continue") || Contains(texts, "Try Again"))) return AtResult(state);
  if (inPopup && Contains(texts, "Out of moves!")) return AtMovesOffer(state);
  // The question whether to quit, after an offer was closed.
  if (inPopup && Contains(texts, "Quit level")) {
    Do(Chance(75) ? "tap Action" : "tap Close");
    return;
  }
  if (InPlay(state)) return InLevel(state);
  if (state["screen"] == "JellyHomeScreen" && popups.empty() && state["level"].is_null())
    return AtHome(state);
  // A start needs the line: it waits with "Try Again".
  if (state["scene"] == "SplashScene" && Contains(popups, "ConnectionLostPopup")) {
    if (!Mischief(50)) Do("tap Try Again", /*mayFail=*/true);
    return;
  }
  if (Do("home", /*mayFail=*/true)) {
    // Reset only here, so failures add up over steps, even with other screens in between, until a
    // "home" from here succeeds.
    _stuck = 0;
  } else if (++_stuck == kMostTriesHome) {
    Fail(fmt::format("no way leads home from {}", State().dump()));
  }
}

// True means that something was done and the caller's state is out of date, perhaps with no game
// left, so callers stop there. The rolls 4 to 7 change the line, which is half of them; at 20
// percent a kill comes in 2.5 of 100 calls.
bool RandomPlayer::Mischief(int percent) {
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

void RandomPlayer::AtResult(const Json& state) {
  // Booked before any mischief, because a kill would take the popup away unread.
  TakeResult(state);
  if (Mischief(20)) return;
  Do("home");
}

void RandomPlayer::TakeResult(const Json& state) {
  // The flag keeps a win from being booked twice when mischief such as a change of line leaves the
  // popup up for the next step. It is cleared when a level opens.
  if (_resultSeen || !Contains(state["popups"], "GeneralLayoutPopup")) return;
  if (Contains(state["texts"], "You win:")) {
    _accounts.Won(_level, NumberAfter(state["texts"], "You win:").value_or(0));
  } else if (!Contains(state["texts"], "Try Again")) {
    // Neither a win nor a loss can be read yet, so the result stays open for a later look.
    return;
  }
  _resultSeen = true;
}

void RandomPlayer::AtHome(const Json& state) {
  CheckShownLevel(state, _accounts);
  if (Mischief(30)) return;
  if (Chance(25)) return Shop();
  if (state["player"]["lives"].get<int>() == 0) {
    Do(fmt::format("away {}", kSecondsForAllLives));
    return;
  }
  if (!Do("play", /*mayFail=*/true)) return;
  const Json level = State()["level"];
  // Without a level nothing was opened, so _level and the result flag keep their old values.
  if (level.is_null()) return;
  _level = level["number"].get<int>();
  _resultSeen = false;
  _accounts.Opened(_level);
}

void RandomPlayer::InLevel(const Json& state) {
  if (Mischief(15)) return;
  // The limits are running totals: 40 percent autoplay, 30 bad drops, 22 a booster and 8 home. A
  // choice of 85 uses a booster.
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

void RandomPlayer::DropBadly() {
  const int column = _random.Range(0, 2);
  // The count is 60 in 40 of 100 cases and 2 to 8 otherwise. The state is read again before each
  // drop, because the last one may have ended play.
  for (int drops = Chance(40) ? kMostDrops : _random.Range(2, 9); drops > 0; --drops) {
    const Json state = State();
    if (!InPlay(state)) return;
    if (!Do(fmt::format("drop {}", column), /*mayFail=*/true)) return;
  }
}

void RandomPlayer::UseBooster(const Json& state) {
  const std::string booster = _random.Pick(kBoosters);
  const auto before = ShownCount(_playtest.GetEngine().GetStage(), booster);
  if (!before || *before == 0) return;
  std::vector<std::pair<int, int>> filled;
  const Json& rows = state["level"]["cells"];
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      // Cells are read as rows[y][x] but kept as (x, y), the order "use" takes: a filled
      // rows[2][1] becomes "use booster_hammer 1 2".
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

void RandomPlayer::AtMovesOffer(const Json& state) {
  if (Mischief(15)) return;
  // A purchase on a bad line is where the accounts are most at risk.
  if (!_calm && Chance(25)) {
    Do(_random.Pick(kBadLines));
    // The offer stays up, so a later step can buy from it on this line.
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
  // Up to three messages are closed in turn and the last one decides. If none shows, `told` stays
  // Made.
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
  // More moves than before prove the delivery, whatever the messages said. Going from 0 to 5
  // counts as delivered even after a lost connection.
  if (InPlay(after) && after["level"]["movesLeft"].get<int>() > movesBefore)
    return _accounts.Delivered(what, item, kMoves, item.items.at(kMoves));
  if (told == Told::Made) Fail(fmt::format("{} said nothing and gave no moves: {}", what, after.dump()));
  Bought(what, item, told, kMoves);
}

Goods RandomPlayer::MovesOffer(const Sight::ReachableButton& button) {
  int64_t price = 0;
  // The last number on the button wins, and texts without one leave the price alone: "Play on" and
  // "900" give 900, no number at all gives 0.
  for (const auto& text : button.texts) price = NumberIn(text).value_or(price);
  return {.price = price, .items = {{kMoves, 5}}};
}

void RandomPlayer::Shop() {
  if (!Do("tap ShopTab", /*mayFail=*/true)) return;
  const auto cards = ShopCards(_playtest);
  if (!cards.empty() && !Mischief(20)) {
    const StoreItemRecord& item = _random.Pick(cards).second;
    Do("buy " + item.Id);
    // Read before "tap Okay" closes the message, which is the only word on how the purchase went.
    const Json texts = State()["texts"];
    const auto told = ToldIn(texts);
    if (!told) Fail(fmt::format("the purchase of {} told nothing: {}", item.Id, texts.dump()));
    Bought(fmt::format("{} ({})", item.Name, GoodsOf(item).price), GoodsOf(item), *told);
    Do("tap Okay");
  }
  // Mischief may have killed or quit the game, and then there is no tab to tap.
  if (_playtest.IsLaunched()) Do("tap HomeTab", /*mayFail=*/true);
}

void RandomPlayer::Bought(std::string what, Goods goods, Told told, std::string forUse) {
  _accounts.Bought(std::move(what), std::move(goods), told, std::move(forUse));
  ++_purchases;
}

void RandomPlayer::Finish() {
  // A result that still shows must be booked before "home" leaves it. The line comes back before a
  // launch, which needs it, and the wait gives kept results time to be sent before the comparison.
  if (_playtest.IsLaunched()) TakeResult(State());
  Do("network on");
  if (!_playtest.IsLaunched()) Do("launch");
  Do("home");
  Do(fmt::format("wait {}", kSecondsForResults));
  Do("home");
  CheckShownLevel(State(), _accounts);
  if (const auto problems = CheckAtEnd(Backend(), _accounts)) Fail(*problems);
}

}  // namespace Tamsel
