/*
 * Plays levels up to the point where something is for sale (more moves, lives, boosters, the
 * rescue of a full board) and checks that it is charged once and takes effect, also when requests
 * or answers get lost. A test launches a level, sets up coins and items, chooses what the network
 * loses and then taps through the screens by their captions. Player() tells what the backend holds
 * and State() what the running level holds, so a purchase has to show in both. Errors that a loss
 * will log are declared before the step that causes them.
 */
#include "core/Constants.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "play/offers/PreLevelBoosterPopup.h"
#include "play/popups/FlowPopups.h"
#include "play/service/JellyGameplaySystem.h"
#include "support/LevelPlay.h"

namespace Tamsel {

namespace {

using namespace testing;

// Stands in place of the price when the player already owns moves, so a test can tell from the
// caption alone whether the next tap will cost coins.
constexpr char kPaidCaption[] = "Play on (paid)";

struct OffersTest : LevelPlay {
  explicit OffersTest(Playtest::Options options = {}) : LevelPlay(std::move(options)) {}

  // Call it after Launch: the price comes from the running game's store, so the tests compare
  // against whatever the store asks instead of a fixed number.
  static int64_t Price(const std::string& itemId) {
    return GetSystem<EconomyService>().FindStoreItem(itemId).value().Cost.Currencies.At("coins");
  }
  /// The caption of the offer's button, without its coin.
  static std::string PriceText(const std::string& itemId) {
    return fmt::format("Play on  {0}", Price(itemId));
  }
  // The coins change on the backend, behind the client's back, so the client has to fetch its
  // balance before a test goes on to buy with it.
  void SetCoins(int64_t coins) {
    game.Admin().SetCoins(coins);
    game.Await(GetSystem<EconomyService>().RefreshAsync());
  }
  void UseUpMoves() {
    while (State()["level"]["movesLeft"] > 0) Do({"drop 3"});
  }

  // One move and a goal that cannot be met: the first drop uses the level up without winning it,
  // which brings the offer of more moves.
  const TestLevel endless{.moves = 1, .goal = TestLevel::kUnreachableGoal};
};

TEST_F(OffersTest, ExtraMovesGoUpThroughTheTiersAndStayAtTheLast) {
  Launch(3, endless, {"set coins 5000"});
  Do({"play"});
  // The last tier stands twice because the fourth purchase costs what the third did, while the
  // reported stage still goes on to 4.
  for (const char* tier : {"addmoves_1", "addmoves_2", "addmoves_3", "addmoves_3"}) {
    UseUpMoves();
    const int64_t coins = Player().coins;
    Do({"tap Action"});
    EXPECT_EQ(coins - Player().coins, Price(tier)) << tier;
    EXPECT_EQ(State()["level"]["movesLeft"], 5);
  }
  // Bought moves must not stay behind as an item, or the next offer would take them as already
  // paid for and ask no price.
  EXPECT_FALSE(Player().items.contains(Constants::REWARD_MOVES));
  EXPECT_THAT(Reported("addMoves", "stage"), ElementsAre("1", "2", "3", "4"));
}

TEST_F(OffersTest, OnlyTheFullPriceBuysAndOnlyOnline) {
  Launch(3, endless);
  const int64_t price = Price("addmoves_1");
  // One coin short leads to the shop instead of a purchase. Exactly the price, set further down,
  // is enough and leaves 0 coins.
  SetCoins(price - 1);
  Do({"play", "drop 3", "tap Action"});
  EXPECT_THAT(Popups(), ElementsAre("ShopPopup"));
  Do({"tap Close"});

  SetCoins(price);
  expectedErrors = {"Something went wrong trying to purchase this store item: addmoves_1"};
  Do({"network off", "tap Action"});
  EXPECT_THAT(Popups(), ElementsAre("ConnectionLostPopup"));
  EXPECT_EQ(Player().coins, price);

  Do({"network on", "tap Okay", "tap Action"});
  EXPECT_EQ(Player().coins, 0);
  EXPECT_EQ(State()["level"]["movesLeft"], 5);
}

TEST_F(OffersTest, APurchaseWhoseAnswersAreLostGoesOnAsTheBackendMadeIt) {
  // In the first row the backend makes the purchase and the client, asking about it, learns so:
  // the level plays on without a popup. In the second nothing arrives, so all 5000 coins remain
  // and a second tap buys. In the third the purchase is made but the questions about it are lost
  // too: the popup shows although the price is gone, and after Okay the moves are there without a
  // second tap.
  const struct {
    const char* name;
    Loss loss;
    int unansweredQuestions;
    bool shownLost;
  } cases[] = {{"made", Loss::Answer, 0, false},
               {"never made", Loss::Request, 0, true},
               {"not known until the player has answered", Loss::Answer, 5, true}};
  expectedErrors = {"Something went wrong trying to purchase this store item: addmoves_1"};
  std::vector<std::string> reports;
  for (const auto& lost : cases) {
    SCOPED_TRACE(lost.name);
    Launch(3, endless, {"set coins 5000"});
    Do({"play", "drop 3"});
    // Five sends in a row are lost, so that a retry of the same purchase does not get through and
    // settle the matter by itself.
    game.Network().LoseNext(lost.loss, 5, "economy.purchase");
    game.Network().LoseNext(Loss::Request, lost.unansweredQuestions, "request.applied");
    Do({"tap Action"});
    const int64_t paid = lost.loss == Loss::Answer ? Price("addmoves_1") : 0;
    EXPECT_EQ(Player().coins, 5000 - paid);
    if (lost.shownLost) {
      EXPECT_THAT(Popups(), ElementsAre("ConnectionLostPopup"));
      Do({"tap Okay"});
    }
    // Not made, the offer is shown again, and bought.
    if (!paid) Do({"tap Action"});
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Player().coins, 5000 - Price("addmoves_1"));
    EXPECT_EQ(State()["level"]["movesLeft"], 5);
    // The reports of earlier rounds stay in the list, so it must grow by exactly one price each
    // round: three after the last. A repeated report of one purchase would make it longer.
    reports.push_back(std::to_string(Price("addmoves_1")));
    EXPECT_EQ(Reported("coinSpent", "amount"), reports) << "once for each level";
    Do({"kill"});
  }
}

/// On a line that loses everything, which is lost first, the purchase or its answer, depends on the seed.
struct LostLineOffersTest : OffersTest, WithParamInterface<uint64_t> {
  LostLineOffersTest() : OffersTest({.seed = GetParam()}) {}

  // Ends at the connection popup with the line still down. From there the coins tell the two
  // outcomes apart: fewer than 20000 means that the purchase arrived and only its answer was lost,
  // exactly 20000 that it never arrived.
  void LosePurchaseOfMoves() {
    Launch(3, endless, {"set coins 20000"});
    Do({"play", "drop 3", "network flaky 1", "tap Action"});
    EXPECT_THAT(Popups(), ElementsAre("ConnectionLostPopup"));
  }
  void ExpectPaidOnceAndPlaying() {
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State()["level"]["movesLeft"], 5);
    EXPECT_EQ(Player().coins, 20000 - Price("addmoves_1"));
    // The client's own balance has to agree with the backend's as well. After a lost answer it
    // could still be showing the coins from before the purchase.
    EXPECT_EQ(GetSystem<EconomyService>().Balance("coins"), Player().coins);
    EXPECT_FALSE(Player().items.contains(Constants::REWARD_MOVES));
  }
};

TEST_P(LostLineOffersTest, APurchaseToldOnceTheLineIsBackPlaysOnAsBought) {
  expectedErrors = {"Something went wrong trying to purchase this store item: addmoves_1", "Failed to"};
  LosePurchaseOfMoves();
  // The line returns before Okay is tapped, so the client can find out what became of the purchase
  // while the popup is still open.
  Do({"network on", "settle", "tap Okay"});
  // One that never reached the backend is offered again, and bought anew.
  if (Player().coins == 20000) Do({"tap Action"});
  ExpectPaidOnceAndPlaying();
}

TEST_P(LostLineOffersTest, MovesPaidForUnseenAreUsedByTheNextOfferNotChargedAgain) {
  expectedErrors = {"Something went wrong trying to purchase this store item: addmoves_1", "Failed to"};
  LosePurchaseOfMoves();
  // Here Okay is tapped while the line is still down, so the offer comes back before the client
  // can learn what became of the purchase.
  Do({"tap Okay", "network on", "settle"});
  EXPECT_THAT(Texts(), Contains("Out of moves!"));
  // Gives the level up and spends the single move of a new attempt, so that the moves bought in
  // the old one have to be found by an offer that did not buy them.
  Do({"tap Close", "tap Quit", "tap Try Again", "tap Play", "drop 3"});
  // Moves that the lost answer paid for are offered as such; a purchase that never arrived is offered anew.
  const bool arrived = Player().coins < 20000;
  EXPECT_THAT(Texts(), Contains(arrived ? kPaidCaption : PriceText("addmoves_1")));
  Do({"tap Action"});
  ExpectPaidOnceAndPlaying();
}

TEST_P(LostLineOffersTest, WhileTheBackendCannotTellOfThePurchaseTheOfferChargesNothingMore) {
  expectedErrors = {"Something went wrong trying to purchase this store item: addmoves_1", "Failed to"};
  LosePurchaseOfMoves();
  const bool arrived = Player().coins < 20000;
  // The line is back for all but the question about the purchase. Another write since, as a booster's
  // would be, makes a purchase of the same item a new one rather than a repeat of the lost one.
  game.Network().SetOn();
  game.Network().LoseNext(Loss::Request, 1000, "request.applied");
  game.Await(GetSystem<StatsService>().UpdateStatsAsync({{"taps", 1, StatOperator::Delta}}));
  Do({"tap Okay", "tap Action"});
  if (arrived) {
    // The moves that it paid for are seen, and used.
    ExpectPaidOnceAndPlaying();
  } else {
    // The purchase never arrived, but the client cannot find that out. It must not risk a second
    // charge, so the tap buys nothing: all 20000 coins remain and the level still has 0 moves.
    EXPECT_THAT(Popups(), ElementsAre("ConnectionLostPopup"));
    EXPECT_EQ(Player().coins, 20000);
    EXPECT_EQ(State()["level"]["movesLeft"], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LostLineOffersTest, Values(1, 2, 3, 4));

TEST_F(OffersTest, APurchaseThatCannotBeReportedIsStillBought) {
  Launch(3, endless, {"set coins 5000"});
  Do({"play", "drop 3"});
  // Loses only the report of the purchase, not the purchase itself. The failure may show in the
  // log, but must neither open a popup nor hold back the moves.
  game.Network().LoseNext(Loss::Request, 50, "liveops.event");
  expectedErrors = {"Failed to"};
  Do({"tap Action"});
  EXPECT_THAT(game.Errors(), Contains(HasSubstr("coinSpent")));
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(State()["level"]["movesLeft"], 5);
}

TEST_F(OffersTest, APaidRefillIsNotOfferedAgainWhenTheLivesCouldNotBeRead) {
  Launch(3, endless, {"set lives 0", "set coins 5000"});
  Do({"tap Play"});
  // Placed after the refill offer has opened, so the loss hits the reading of lives that follows
  // the purchase. Were the client to go on with the 0 lives it knew, the second Play would offer
  // the refill again.
  game.Network().LoseNext(Loss::Request, 5, "energy.get");
  expectedErrors = {"Failed to refresh energies"};
  Do({"tap Action", "tap Play"});
  EXPECT_THAT(game.Errors(), Not(IsEmpty()));
  EXPECT_THAT(Popups(), ElementsAre("PreLevelBoosterPopup"));
}

TEST_F(OffersTest, MovesThatWerePaidForBeforeAreNotChargedAgain) {
  // Without a coin, the five moves already owned are the only way to play on, so the tap can
  // succeed only by using them.
  Launch(3, endless, {"set coins 0", "set item addmoves 5"});
  Do({"play", "drop 3"});
  EXPECT_THAT(Texts(), AllOf(Contains(kPaidCaption), Not(Contains(PriceText("addmoves_1")))));
  Do({"tap Action"});
  EXPECT_EQ(State()["level"]["movesLeft"], 5);
  EXPECT_FALSE(Player().items.contains(Constants::REWARD_MOVES));

  // Once they are used up, the next offer has its price again.
  UseUpMoves();
  // This is the price of the second tier: the offer that was met from owned moves counted as the
  // first.
  EXPECT_THAT(Texts(), Contains(PriceText("addmoves_2")));
}

TEST_F(OffersTest, TheBroomSavesAFullBoardAndDecliningItLosesTheLevel) {
  Launch(3, {.goal = TestLevel::kUnreachableGoal, .crowded = true}, {"flag AllowOutOfBoardPlacing TRUE"});
  SetCoins(Price("out_of_board"));
  Do({"play", "drop 0", "drop 3"});
  EXPECT_THAT(Texts(), Contains("Remove 2 lines to keep playing."));
  // Declining cost the first attempt, which is the single failure reported below. The coins cover
  // the price just once, so the rescue bought in this second attempt also shows that declining
  // charged nothing.
  Do({"tap Close", "tap Quit", "tap Try Again", "play", "drop 0", "drop 3", "tap Action"});
  EXPECT_THAT(Reported("levelFailed", "failReason"), ElementsAre("out_of_board"));
  // The rescue has emptied row 4, counted from the bottom row as 0, and the item bought for it
  // must not remain in the inventory.
  EXPECT_THAT(State()["level"]["cells"][4].get<std::vector<std::string>>(), Each(""));
  EXPECT_EQ(Player().coins, 0);
  EXPECT_FALSE(Player().items.contains("post_level_booster_broom"));
}

TEST_F(OffersTest, ARefillAfterTheLastLifeLeadsIntoTheNextAttempt) {
  Launch(3, endless, {"set lives 1"});
  SetCoins(Price("energy_refill"));
  // Quitting takes the only life, so Try Again brings up the refill offer along with the level's
  // popup. The coins are exactly the refill's price, hence 5 lives and 0 coins at the end.
  Do({"play", "drop 3", "tap Close", "tap Quit", "tap Try Again"});
  EXPECT_THAT(Texts(), IsSupersetOf({"Level 3", "Out of lives!"}));
  Do({"tap Action", "play"});
  EXPECT_EQ(std::pair(Player().lives, Player().coins), (std::pair<int, int64_t>(5, 0)));
  EXPECT_EQ(State()["level"]["movesLeft"], 1);
}

TEST_F(OffersTest, EachUsedBoosterIsConsumedOnceAndBoughtOnesAreKept) {
  Launch(20, {.moves = 9, .goal = TestLevel::kUnreachableGoal},
         {"set item booster_hammer 5", "set item booster_drill 0", "set coins 5000"});
  Do({"play", "use booster_hammer 0 0", "tap booster_drill", "tap Action"});
  EXPECT_EQ(Player().items.at("booster_drill"), 3);
  // The bought drill is armed; a tap beside the board puts it away.
  Do({"touch down 5 5", "touch up 5 5", "settle", "use booster_hammer 5 0", "drop 3",
      "use booster_hammer 3 0"});

  auto& gameplay = GetSystem<JellyGameplaySystem>();
  // Two syncs run at once and must share the same uses instead of each sending them. Three hammers
  // were used, so 5 becomes 2 and the statistic 3; counted twice, both numbers would be off.
  game.Await(WhenAll({gameplay.ConsumeBoosters(), gameplay.ConsumeBoosters()}));
  AskToLeave();
  Do({"tap Quit", "tap Close"});
  EXPECT_EQ(Player().items.at("booster_hammer"), 2);
  EXPECT_EQ(GetSystem<StatsService>().PublicStats().At("booster_hammer_used").Value, 3);

  // As a prize won at home.
  game.Admin().SetItem("booster_hammer", 7);
  game.Await(GetSystem<InventoryService>().RefreshAsync());
  Do({"away 1", "play", "drop 3", "use booster_hammer 3 0", "quit"});
  // The 7 set above less the one use since. The three uses from the first attempt were settled
  // then and must not be taken again.
  EXPECT_EQ(Player().items.at("booster_hammer"), 6);
  EXPECT_EQ(Player().items.at("booster_drill"), 3);
}

TEST_F(OffersTest, ABoosterUseThatTheNetworkLostIsTakenOnceWhetherOrNotTheBackendAppliedIt) {
  Launch(20, {.moves = 9, .goal = TestLevel::kUnreachableGoal});
  auto& gameplay = GetSystem<JellyGameplaySystem>();
  expectedErrors = {"Failed to consume booster"};
  for (const Loss loss : {Loss::Answer, Loss::Request}) {
    SCOPED_TRACE(loss == Loss::Answer ? "applied" : "never applied");
    // The last one is sent at once.
    game.Admin().SetItem("booster_hammer", 1);
    game.Await(GetSystem<InventoryService>().RefreshAsync());
    Do({"away 1", "play"});
    // Armed only after the level has opened, so that the loss hits the sending of this use and its
    // retries.
    game.Network().LoseNext(loss, 5, "inventory.consume");
    Do({"use booster_hammer 0 0"});
    const BoosterCounts shown = gameplay.InGameBoostersCount();
    EXPECT_EQ(shown.contains("booster_hammer") ? shown.at("booster_hammer") : 0, 0) << "the player used it";
    // A hammer given meanwhile shows a second take, which the backend's floor of none would hide.
    game.Admin().SetItem("booster_hammer", Player().items["booster_hammer"] + 1);
    // The next sync sends it again under the same id, which the backend takes once.
    game.Await(gameplay.ConsumeBoosters());
    // Both cases end at 1. Applied: the backend went from 1 to 0, the gift makes 1, and the resent
    // use is ignored. Never applied: it stayed at 1, the gift makes 2, and the resent use takes
    // one.
    EXPECT_EQ(Player().items["booster_hammer"], 1);
    AskToLeave();
    Do({"tap Quit", "tap Close"});
    // One more sync after leaving the level must find nothing left to send.
    game.Await(gameplay.ConsumeBoosters());
    EXPECT_EQ(Player().items["booster_hammer"], 1);
  }
}

TEST_F(OffersTest, APaidPackClosesItsOfferEvenWhenTheInventoryCannotBeRead) {
  Launch(20, {}, {"set item pre_level_booster_bomb 0", "set coins 5000"});
  Do({"tap Play", "tap Bomb"});
  // The pack is paid for, but the inventory cannot be read afterwards. The offer has to close on
  // the purchase alone, or the player could pay for a second pack.
  game.Network().LoseNext(Loss::Request, 5, "inventory.list");
  expectedErrors = {"Failed to refresh inventory"};
  Do({"tap Action"});
  EXPECT_THAT(game.Errors(), Not(IsEmpty()));
  EXPECT_THAT(Popups(), ElementsAre("PreLevelBoosterPopup"));
  EXPECT_EQ(Player().items.at("pre_level_booster_bomb"), 3);
}

TEST_F(OffersTest, APackOfferHidesItsCounterUnderTheShopAndThenBuysWithTheCoinsFoundThere) {
  Launch(28, endless, {"set item booster_drill 0", "set coins 0"});
  Do({"play", "tap booster_drill", "tap Action"});
  ASSERT_THAT(Popups(), ElementsAre("GeneralLayoutPopup", "ShopPopup"));
  const std::string coins = std::to_string(Price("booster_drill_3"));
  SetCoins(Price("booster_drill_3"));
  game.Settle();
  // Exactly one text may equal the balance: the shop's counter. A second match would be the
  // counter of the offer beneath, showing through. Once the shop is closed, the single match is
  // the offer's own.
  EXPECT_THAT(Texts(), Contains(coins).Times(1));

  Do({"tap Close"});
  ASSERT_THAT(Popups(), ElementsAre("GeneralLayoutPopup"));
  EXPECT_THAT(Texts(), Contains(coins).Times(1));
  Do({"tap Action"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Player().items.at("booster_drill"), 3);
  EXPECT_EQ(Player().coins, 0);
}

TEST_F(OffersTest, LockedPreLevelBoostersOnlyShowABubble) {
  Launch(3, {});
  auto& ui = GetSystem<UISystem>();
  const auto popup = ui.InstantiatePopup<PreLevelBoosterPopup>(PopupsResources::PreLevelBoosterPopup);
  // Three bombs are owned, so only the lock can be what keeps the tap from choosing one.
  popup->Initialize("Level 3", {{"pre_level_booster_bomb", 3}}, /*unlocked=*/false);
  const auto answer = ui.GetPopups().AskAsync(popup);
  // The bubble has to last 3 seconds after the tap and be gone half a second later. The tap must
  // not answer the popup either.
  Do({"settle", "tap Bomb", "wait 3"});
  EXPECT_THAT(Texts(), Contains(StartsWith("Unlocks")));
  Do({"wait 0.5"});
  EXPECT_THAT(Texts(), Not(Contains(StartsWith("Unlocks"))));
  EXPECT_FALSE(answer.IsDone());
  EXPECT_THAT(popup->Selection(), Each(Pair(_, false)));
}

TEST_F(OffersTest, PreLevelBoostersArePaidWhenChosenAndEachWorks) {
  Launch(20, {.moves = 9, .goal = TestLevel::kUnreachableGoal});
  // The first choice of the bomb is dropped with Close and must cost nothing. Had it been charged,
  // the bomb would end below the 2 that is expected of all three.
  Do({"tap Play", "tap Bomb", "tap Close", "tap Play", "tap Bomb", "tap Fireworks", "tap ColorPicker",
      "tap Play"});
  for (const char* id :
       {"pre_level_booster_bomb", "pre_level_booster_fireworks", "pre_level_booster_color_picker"})
    EXPECT_EQ(Player().items.at(id), 2) << id;

  const auto bottomRow = [&] { return State()["level"]["cells"][0].get<std::vector<std::string>>(); };
  Do({"tap pre_level_booster_bomb", "drop 4"});
  EXPECT_EQ(bottomRow()[5], "");
  Do({"tap pre_level_booster_color_picker", "drop 0"});
  EXPECT_EQ(bottomRow()[0], "");
  // Index 1 of the bottom row is the cell that the next step sets off as 1 0. The drop before it
  // adds to the row, which must then be cleared entirely.
  EXPECT_EQ(bottomRow()[1], "pre_level_booster_fireworks");
  Do({"drop 3", "use pre_level_booster_fireworks 1 0"});
  EXPECT_THAT(bottomRow(), Each(""));
}

}  // namespace

}  // namespace Tamsel
