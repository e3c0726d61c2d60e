/*
 * Buys from the shop over a network that loses chosen requests or answers, and checks that the
 * popup, the coins, the goods and the journal agree. A purchase whose answer is lost is tried
 * again; if all five attempts stay unanswered, the backend is asked whether it was applied. That
 * gives three outcomes: "Success", "Error", and "No Connection" when even the question has no
 * answer. The admin's view of the player is the truth that the screen is measured against.
 */
#include "home/MenuPageTest.h"
#include "home/shop/ShopPopup.h"
#include "home/shop/ShopScreen.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/engine/audio/AudioPlayback.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/ScrollView.h"
#include "ui/UISystem.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {
namespace {

using namespace testing;

struct ShopTest : MenuPageTest {
  static Node& Page() { return GetSystem<UISystem>().GetScreen<ShopScreen>()->GetNode(); }

  // Works for the page and for the popup, as both hold a Listing. The card is scrolled to the
  // middle first, because the tap goes to a point on the screen. The popup with the outcome stays
  // open, so the caller has to tap "Okay" before the next purchase.
  void Buy(Node& shop, std::string_view id) {
    auto& listing = shop.At("Listing").Get<ScrollView>();
    listing.SetNormalizedPosition(listing.PositionCentering(shop.At(id)));
    game.TapAt(shop.At(id).At("Buy").WorldPosition());
    game.Settle();
  }

  static int Plays(std::string_view sound) { return AudioPlayback::Current().Voice(sound).playCount; }
};

TEST_F(ShopTest, APurchaseShowsSuccessAndTheNewBalancesEvenWhenItsAnswerIsLost) {
  game.Run("set coins 1000");
  LaunchTo("ShopTab");
  // The backend makes the purchase but its answer is lost, so the shop tries again. The second
  // attempt must not charge a second time.
  game.Network().LoseNext(Loss::Answer, 1, "economy.purchase");
  Buy(Page(), "special_offer");
  EXPECT_THAT(Texts(), IsSupersetOf({"Success", "Thank you for your purchase!", "200"}));
  game.Tap("Okay");

  // The offer costs 850 and gives back 50 coins: 1000 - 850 + 50 = 200. The journal has the full
  // price of 850, not the net 800.
  EXPECT_EQ(game.Admin().Player().coins, 200);
  EXPECT_EQ(GetSystem<InventoryService>().CountOf("booster_hammer"), 4);
  // The offer can be bought once, so its card has to go.
  EXPECT_EQ(Page().Find("special_offer"), nullptr);
  EXPECT_EQ(Plays("PurchaseSuccessfulSfx"), 1);
  EXPECT_THAT(Journal(), Contains(AllOf(HasSubstr("coin_spent"), HasSubstr(R"("level":"12")"),
                                        HasSubstr(R"("reason":"shop")"), HasSubstr(R"("amount":"850")"))));
  EXPECT_THAT(Sight::Popups(), IsEmpty());
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ShopTest, APurchaseWithoutTheCoinsOrTheNetworkShowsAnErrorAndChangesNothing) {
  game.Run("set coins 1000");
  LaunchTo("ShopTab");
  const auto items = game.Admin().Player().items;
  // Offline the purchase never leaves the device, so it is known not to have been made.
  for (const auto& [id, network] :
       {std::pair{"bundle_royal", "network on"}, {"bundle_snack", "network off"}}) {
    game.Run(network);
    Buy(Page(), id);
    EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
    // "No Connection" is kept for a purchase whose outcome is open. Both of these are known to
    // have failed.
    EXPECT_THAT(Texts(), AllOf(Contains("Error"), Not(Contains("Success")), Not(Contains("No Connection"))));
    game.Tap("Okay");
  }
  EXPECT_EQ(game.Admin().Player().coins, 1000);
  EXPECT_EQ(game.Admin().Player().items, items);
  EXPECT_EQ(Plays("PurchaseFailSfx"), 2);
  EXPECT_THAT(Journal(), Not(Contains(HasSubstr("coin_spent"))));
}

TEST_F(ShopTest, APurchaseWhoseAnswersWereAllLostIsShownAsTheBackendTells) {
  // The bundle costs 575 and holds 75 coins itself, so the balance drops by 500.
  constexpr int64_t kNetCost = 575 - 75;
  const struct {
    const char* name;
    Loss loss;
    int unansweredQuestions;
    const char* header;
    // The last case leaves a purchase in doubt, which would hold up later ones of the same goods,
    // so it has to stay last.
    int64_t spent;
  } cases[] = {{"made", Loss::Answer, 0, "Success", kNetCost},
               {"never made", Loss::Request, 0, "Error", 0},
               {"not known", Loss::Answer, 5, "No Connection", kNetCost}};
  game.Run("set coins 20000");
  LaunchTo("ShopTab");
  for (const auto& lost : cases) {
    SCOPED_TRACE(lost.name);
    const int64_t coins = game.Admin().Player().coins;
    // Five losses use up every attempt. With Loss::Answer the backend has made the purchase, with
    // Loss::Request it has heard nothing.
    game.Network().LoseNext(lost.loss, 5, "economy.purchase");
    game.Network().LoseNext(Loss::Request, lost.unansweredQuestions, "request.applied");
    Buy(Page(), "bundle_snack");
    EXPECT_THAT(Texts(), Contains(lost.header));
    game.Tap("Okay");
    // Measured at the backend: in the third case the coins are gone although the shop cannot say
    // so.
    EXPECT_EQ(coins - game.Admin().Player().coins, lost.spent);
  }
}

TEST_F(ShopTest, APurchaseFoundMadeLaterReportsItsCoinsSpentThenAndOnce) {
  game.Run("set coins 20000");
  LaunchTo("ShopTab");
  const auto spent = [this] {
    std::vector<std::string> amounts;
    for (const std::string& line : Journal()) {
      if (line.find("coin_spent") == std::string::npos) continue;
      const auto amount = line.find(R"("amount":")");
      // The searched text is 10 characters long, so the value starts at amount + 10 and runs to
      // the next quote.
      amounts.push_back(line.substr(amount + 10, line.find('"', amount + 10) - amount - 10));
    }
    return amounts;
  };
  game.Network().LoseNext(Loss::Answer, 5, "economy.purchase");
  game.Network().LoseNext(Loss::Request, 5, "request.applied");
  Buy(Page(), "bundle_snack");
  EXPECT_THAT(Texts(), Contains("No Connection"));
  game.Tap("Okay");
  // As long as the outcome is open, nothing may be reported as spent.
  EXPECT_THAT(spent(), IsEmpty());

  // The next purchase asks first, and tells of the lost one.
  Buy(Page(), "special_offer");
  EXPECT_THAT(Texts(), Contains("Success"));
  game.Tap("Okay");
  // The lost purchase is reported first and the new one after it, each once and with its full
  // price.
  EXPECT_THAT(spent(), ElementsAre("575", "850"));
  EXPECT_EQ(game.Admin().Player().coins, 20000 - (575 - 75) - (850 - 50));
}

TEST_F(ShopTest, APurchaseLeftInDoubtIsToldOnEveryCounterOnceTheLineIsBack) {
  game.Run("set coins 5000");
  LaunchTo("ShopTab");
  // Made, but nothing that follows is answered: not the question, not a reading of what it paid for.
  game.Network().LoseNext(Loss::Answer, 5, "economy.purchase");
  // A rate of 1 loses everything from here on, until the network is turned on again.
  game.Network().SetFlaky(1);
  Buy(Page(), "bundle_jar");
  EXPECT_THAT(Texts(), Contains("No Connection"));
  game.Tap("Okay");
  // The counter keeps the old balance, since the client has not heard of a new one.
  EXPECT_THAT(Texts(), Contains("5000"));

  // The player checks as told, and touches nothing else.
  game.Run("network on");
  // No tap happens here: the game has to find out by itself that the purchase was made.
  game.Run("wait 10");
  const auto held = game.Admin().Player();
  EXPECT_EQ(held.coins, 5000 - 1300 + 150);
  EXPECT_THAT(Texts(), Contains(std::to_string(held.coins)));
  game.Tap("HomeTab");
  EXPECT_THAT(Texts(), Contains(std::to_string(held.coins)));
  EXPECT_EQ(GetSystem<InventoryService>().CountOf("booster_hammer"), held.items.at("booster_hammer"));
  const auto spent = [this] {
    // Filters by the amount too, so that only the purchase in doubt is counted.
    return std::ranges::count_if(Journal(), [](const std::string& line) {
      return line.find("coin_spent") != std::string::npos &&
             line.find(R"("amount":"1300")") != std::string::npos;
    });
  };
  EXPECT_EQ(spent(), 1);
  game.Run("wait 60");
  EXPECT_EQ(spent(), 1) << "told once";
}

TEST_F(ShopTest, WhileAPurchaseIsNotKnownNothingThatSharesItsGoodsIsCharged) {
  game.Run("set coins 20000");
  LaunchTo("ShopTab");
  // Made, and the backend cannot be asked about it for as long as the test runs.
  game.Network().LoseNext(Loss::Answer, 5, "economy.purchase");
  game.Network().LoseNext(Loss::Request, 1000, "request.applied");
  Buy(Page(), "bundle_snack");
  EXPECT_THAT(Texts(), Contains("No Connection"));
  game.Tap("Okay");
  // Read after the lost purchase, so its 500 coins are already off and any further charge shows as
  // a change.
  const int64_t coins = game.Admin().Player().coins;
  for (const char* id : {"bundle_snack", "special_offer"}) {
    SCOPED_TRACE(id);
    Buy(Page(), id);
    // The shop words every purchase that it did not make alike.
    EXPECT_THAT(Texts(), AllOf(Contains("Error"), Not(Contains("Success"))));
    game.Tap("Okay");
    EXPECT_EQ(game.Admin().Player().coins, coins) << "the hammer and the shuffle may be held already";
  }
  // Coins alone the wallet tells, so a pack of them is sold.
  Buy(Page(), "coins_daily");
  EXPECT_THAT(Texts(), Contains("Success"));
}

TEST_F(ShopTest, OnAFlakyLineEachPurchaseIsReportedAsItWent) {
  constexpr int64_t kNetCost = 575 - 75;
  game.Run("set coins 20000");
  LaunchTo("ShopTab");
  std::map<std::string, int> shown;
  for (int purchase = 0; purchase < 30; ++purchase) {
    SCOPED_TRACE(purchase);
    const int64_t coins = game.Admin().Player().coins;
    // Four of five messages may be lost, so the outcome of each round is open. The checks
    // therefore compare what was shown with what was spent.
    game.Network().SetFlaky(0.8f);
    Buy(Page(), "bundle_snack");
    // Read while the popup is still up and before the line is restored, so these are the words
    // that the player got for this attempt.
    const auto texts = Texts();
    game.Network().SetOn();
    game.Tap("Okay");
    const int64_t spent = coins - game.Admin().Player().coins;
    // A purchase charged twice by its retries would show as 1000 here.
    ASSERT_THAT(spent, AnyOf(0, kNetCost));
    for (const char* header : {"Success", "Error", "No Connection"}) {
      if (std::ranges::find(texts, header) != texts.end()) ++shown[header];
    }
    if (spent) {
      // A purchase that was made may be confirmed or left open, but an error alone would be a
      // false report. The other branch is the mirror of this.
      EXPECT_THAT(texts, AnyOf(Contains("Success"), Contains("No Connection")));
    } else {
      EXPECT_THAT(texts, AnyOf(Contains("Error"), Contains("No Connection")));
    }
  }
  // Most answers get through within `RetryPolicies::Purchase`; some purchases are lost on the way there, and
  // some answers too.
  EXPECT_GT(shown["Success"], 15);
  EXPECT_GT(shown["Error"] + shown["No Connection"], 0);
}

TEST_F(ShopTest, ThePopupSellsTooAndAnswersOnlyToItsCloseButton) {
  game.Run("set coins 7");
  game.Run("launch");
  auto& ui = GetSystem<UISystem>();
  // The popup is opened directly, without the page. The handle is tested at the end and has to be
  // empty once the popup has closed.
  const auto popup = ui.InstantiatePopup<ShopPopup>(PopupsResources::ShopPopup);
  const auto answer = ui.GetPopups().AskAsync(popup);
  game.Settle();
  Buy(popup->GetNode(), "coins_daily");
  game.Tap("Okay");
  // The popup has a counter of its own: 7 coins and the 50 of the pack make 57.
  EXPECT_EQ(popup->GetNode().At("Coins/Amount").Get<Label>().Text(), "57");

  // A tap near the bottom edge, away from the close button, must not answer the popup.
  game.TapAt({0, -940});
  game.Settle();
  EXPECT_FALSE(answer.IsDone());
  game.Tap("Close");
  EXPECT_EQ(game.Await(answer), "Close");
  EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace Tamsel
