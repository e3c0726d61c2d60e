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
  game.Network().LoseNext(Loss::Answer, 1, "economy.purchase");
  Buy(Page(), "special_offer");
  EXPECT_THAT(Texts(), IsSupersetOf({"Success", "Thank you for your purchase!", "200"}));
  game.Tap("Okay");

  EXPECT_EQ(game.Admin().Player().coins, 200);
  EXPECT_EQ(GetSystem<InventoryService>().CountOf("booster_hammer"), 4);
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
  // Offline, nothing tells whether the purchase was made, so it is reported as neither.
  for (const auto& [id, network, header] : {std::tuple{"bundle_royal", "network on", "Error"},
                                            {"bundle_snack", "network off", "No Connection"}}) {
    game.Run(network);
    Buy(Page(), id);
    EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
    EXPECT_THAT(Texts(), Contains(header));
    EXPECT_THAT(Texts(), Not(Contains("Success")));
    game.Tap("Okay");
  }
  EXPECT_EQ(game.Admin().Player().coins, 1000);
  EXPECT_EQ(game.Admin().Player().items, items);
  EXPECT_EQ(Plays("PurchaseFailSfx"), 2);
  EXPECT_THAT(Journal(), Not(Contains(HasSubstr("coin_spent"))));
}

TEST_F(ShopTest, APurchaseWhoseAnswersWereAllLostIsShownAsTheBackendTells) {
  constexpr int64_t kNetCost = 575 - 75;
  const struct {
    const char* name;
    Loss loss;
    int unansweredQuestions;
    const char* header;
    int64_t spent;
  } cases[] = {{"made", Loss::Answer, 0, "Success", kNetCost},
               {"never made", Loss::Request, 0, "Error", 0},
               {"not known", Loss::Answer, 5, "No Connection", kNetCost}};
  game.Run("set coins 20000");
  LaunchTo("ShopTab");
  for (const auto& lost : cases) {
    SCOPED_TRACE(lost.name);
    const int64_t coins = game.Admin().Player().coins;
    game.Network().LoseNext(lost.loss, 5, "economy.purchase");
    game.Network().LoseNext(Loss::Request, lost.unansweredQuestions, "request.applied");
    Buy(Page(), "bundle_snack");
    EXPECT_THAT(Texts(), Contains(lost.header));
    game.Tap("Okay");
    EXPECT_EQ(coins - game.Admin().Player().coins, lost.spent);
  }
}

TEST_F(ShopTest, OnAFlakyLineEachPurchaseIsReportedAsItWent) {
  constexpr int64_t kNetCost = 575 - 75;
  game.Run("set coins 20000");
  LaunchTo("ShopTab");
  std::map<std::string, int> shown;
  for (int purchase = 0; purchase < 30; ++purchase) {
    SCOPED_TRACE(purchase);
    const int64_t coins = game.Admin().Player().coins;
    game.Network().SetFlaky(0.8f);
    Buy(Page(), "bundle_snack");
    const auto texts = Texts();
    game.Network().SetOn();
    game.Tap("Okay");
    const int64_t spent = coins - game.Admin().Player().coins;
    ASSERT_THAT(spent, AnyOf(0, kNetCost));
    for (const char* header : {"Success", "Error", "No Connection"}) {
      if (std::ranges::find(texts, header) != texts.end()) ++shown[header];
    }
    if (spent) {
      EXPECT_THAT(texts, Not(Contains("Error")));
    } else {
      EXPECT_THAT(texts,
                  AllOf(Not(Contains("Success")), AnyOf(Contains("Error"), Contains("No Connection"))));
    }
  }
  // Most answers get through in five tries; some purchases are lost on the way there, and some answers too.
  EXPECT_GT(shown["Success"], 15);
  EXPECT_GT(shown["Error"] + shown["No Connection"], 0);
}

TEST_F(ShopTest, ThePopupSellsTooAndAnswersOnlyToItsCloseButton) {
  game.Run("set coins 7");
  game.Run("launch");
  auto& ui = GetSystem<UISystem>();
  const auto popup = ui.InstantiatePopup<ShopPopup>(PopupsResources::ShopPopup);
  const auto answer = ui.GetPopups().AskAsync(popup);
  game.Settle();
  Buy(popup->GetNode(), "coins_daily");
  game.Tap("Okay");
  EXPECT_EQ(popup->GetNode().At("Coins/Amount").Get<Label>().Text(), "57");

  game.TapAt({0, -940});
  game.Settle();
  EXPECT_FALSE(answer.IsDone());
  game.Tap("Close");
  EXPECT_EQ(game.Await(answer), "Close");
  EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace Tamsel
