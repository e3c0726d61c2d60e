// The seeded player's accounts: what they take as right must be right, and what they blame must be a fault,
// told at the action where it began.
#include "playtest/Accounts.h"

#include <gmock/gmock.h>

namespace Tamsel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

const Holdings kStart{.level = 25, .coins = 2000, .items = {{"booster_hammer", 3}}};
const Goods kJar{.price = 1300, .coins = 150, .items = {{"booster_hammer", 1}}};
const Goods kMoves{.price = 300, .items = {{"addmoves", 5}}};

/// The backend as it would be after `change` to the start.
Holdings After(int64_t levels, int64_t coins, std::map<std::string, int64_t> items = {}) {
  Holdings holdings = kStart;
  holdings.level += levels;
  holdings.coins += coins;
  for (const auto& [id, count] : items) holdings.items[id] += count;
  return holdings;
}

struct PlayerAccountsTest : testing::Test {
  /// One action, after which the backend held `backend`.
  void Act(const std::string& command, const Holdings& backend, const std::function<void()>& entry = [] {}) {
    accounts.BeginAction(command);
    entry();
    accounts.Observe(backend);
  }

  Accounts accounts{kStart};
};

TEST_F(PlayerAccountsTest, WinsPurchasesAndUsesThatTheBackendBookedBalance) {
  Act("autoplay", After(1, 80), [&] { accounts.Won(25, 80); });
  Act("tap Buy on bundle_jar", After(1, 80 - 1150, {{"booster_hammer", 1}}),
      [&] { accounts.Bought("Jelly Jar", kJar, Told::Made); });
  Act("tap Buy on bundle_jar", After(1, 80 - 1150, {{"booster_hammer", 1}}),
      [&] { accounts.Bought("Jelly Jar", kJar, Told::NotMade); });
  Act("use booster_hammer 2 2", After(1, 80 - 1150), [&] { accounts.Used("booster_hammer", 1); });
  EXPECT_EQ(accounts.Reconcile(After(1, 80 - 1150)), std::nullopt);
  EXPECT_EQ(accounts.NextLevel(), 26);
}

TEST_F(PlayerAccountsTest, APurchaseOfUnknownOutcomeIsTakenAsTheBackendHoldsIt) {
  Act("tap Buy on bundle_jar", kStart, [&] { accounts.Bought("Jelly Jar", kJar, Told::NotKnown); });
  EXPECT_EQ(accounts.Reconcile(kStart), std::nullopt);
  EXPECT_EQ(accounts.Reconcile(After(0, -1150, {{"booster_hammer", 1}})), std::nullopt);
  // Charged, but the goods never came: no reading fits both.
  EXPECT_THAT(accounts.Reconcile(After(0, -1150)),
              Optional(AllOf(HasSubstr("booster_hammer: the backend holds 3, the accounts 4"),
                             HasSubstr("taken as made: Jelly Jar"))));
}

TEST_F(PlayerAccountsTest, ADifferenceIsToldFromTheActionAfterWhichTheBackendNeverAgreedAgain) {
  // The win is booked late, which is no fault, and then paid a second time, which is.
  Act("network off", kStart);
  Act("autoplay", kStart, [&] { accounts.Won(25, 80); });
  Act("network on", After(1, 80));
  Act("wait 60", After(1, 160));
  EXPECT_THAT(
      accounts.Reconcile(After(1, 160)),
      Optional(HasSubstr("coins: the backend holds 2160, the accounts 2080; they differ from action 4 "
                         "'wait 60' on")));
}

TEST_F(PlayerAccountsTest, ABoosterThatWasNeverDeductedIsToldAtItsUse) {
  Act("use booster_hammer 2 2", kStart, [&] { accounts.Used("booster_hammer", 1); });
  Act("kill", kStart);
  Act("launch", kStart);
  EXPECT_THAT(
      accounts.Reconcile(kStart),
      Optional(HasSubstr("booster_hammer: the backend holds 3, the accounts 2; they differ from action 1 "
                         "'use booster_hammer 2 2' on")));
}

TEST_F(PlayerAccountsTest, MovesThatALostPurchasePaidForAreUsedBeforeAnyAreBoughtAgain) {
  Act("tap Action", kStart, [&] { accounts.Bought("Play on 300", kMoves, Told::NotKnown, "addmoves"); });
  Act("tap Action", kStart, [&] { accounts.Delivered("Play on 300", kMoves, "addmoves", 5); });
  // The first was made, and its moves were used: one charge.
  EXPECT_EQ(accounts.Reconcile(After(0, -300)), std::nullopt);
  // The first was made, and the second charged again while its moves were held.
  EXPECT_THAT(
      accounts.Reconcile(After(0, -600, {{"addmoves", 5}})),
      Optional(HasSubstr("action 2 'tap Action': Play on 300 was charged again while the 5 addmoves paid "
                         "for before were held")));
}

TEST_F(PlayerAccountsTest, MovesAreNotBoughtAgainWhileTheOutcomeOfTheirLostPurchaseIsUnknown) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Act("tap Action", kStart, [&] { accounts.Bought("Play on 300", kMoves, Told::NotKnown, "addmoves"); });
  }
  EXPECT_EQ(accounts.Reconcile(After(0, -300, {{"addmoves", 5}})), std::nullopt);
  EXPECT_THAT(accounts.Reconcile(After(0, -600, {{"addmoves", 10}})),
              Optional(HasSubstr("action 2 'tap Action': Play on 300 was charged again")));
}

TEST_F(PlayerAccountsTest, ALevelOpenedAgainAfterItsWinIsAFaultWhateverTheBackendHolds) {
  Act("autoplay", After(1, 80), [&] { accounts.Won(25, 80); });
  Act("play", After(1, 80), [&] { accounts.Opened(26); });
  EXPECT_EQ(accounts.Reconcile(After(1, 80)), std::nullopt);
  Act("play", After(1, 80), [&] { accounts.Opened(25); });
  Act("autoplay", After(2, 160), [&] { accounts.Won(25, 80); });
  EXPECT_THAT(accounts.Reconcile(After(2, 160)),
              Optional(AllOf(HasSubstr("action 3 'play': the game opened level 25, but the next level is 26"),
                             Not(HasSubstr("coins")))));
}

}  // namespace
}  // namespace Tamsel
