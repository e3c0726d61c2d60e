/*
 * Tests how the store's listing is built from a catalogue and how it buys, with an engine and a
 * backend but no whole game around it. Helpers write catalogue items as JSON, and ShopBench serves
 * them to the real shop page; the tests then read the cards and labels from the node tree or call
 * the items manager directly. The last test leaves the bench aside and goes through the catalogues
 * of both modes.
 */
#include <gmock/gmock.h>

#include "core/store/HoldingsCatchUp.h"
#include "home/shop/ShopScreen.h"
#include "home/shop/StoreItemCard.h"
#include "playtest/Sight.h"
#include "support/TestBackend.h"
#include "support/TestEngine.h"
#include "ui/UISystem.h"

namespace Tamsel {
namespace {

using namespace testing;

// An item priced at 500 coins. The rewards go in as they are, so they have to be valid JSON
// already, while category and sprite are put between quotes.
std::string Item(std::string_view category, std::string_view rewards, std::string_view sprite) {
  return fmt::format(
      R"({{"Category": "{}", "Cost": {{"Currencies": {{"coins": 500}}}}, "AvailableRewards": {},
                          "AdditionalProperties": {{"sprite_id": "{}"}}}})",
      category, rewards, sprite);
}

std::string Pack(int coins, std::string_view category = "Coins", std::string_view sprite = "coin_cup") {
  return Item(category, fmt::format(R"({{"Currencies": {{"coins": {}}}}})", coins), sprite);
}

/// The shop's page over a catalogue of the test's own, without the game's other services.
struct ShopBench : TestEngine {
  // The members are built in the order of their declaration: the catalogue first, then the backend
  // that reads its folders, then the page. The systems are added here in the body, when all three
  // exist, and the page is initialized last because it needs them.
  explicit ShopBench(const std::vector<std::pair<std::string, std::string>>& items)
      : catalogue({{"store.bundles.json", ToJson(items)}, {"store.coins.json", "{}"}}) {
    backend.systems.Add(ui);
    backend.systems.Emplace<HoldingsCatchUp>(backend.systems.Logger(), backend.economy, backend.inventory,
                                             backend.energy, nullptr);
    Await(ui.InitializeAsync());
  }

  // Writes the items in the order given, which a map would not keep, so a test can choose the
  // catalogue's order. No items give "{}".
  static std::string ToJson(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string members;
    for (const auto& [id, item] : items) members += (members.empty() ? "\"" : ",\"") + id + "\":" + item;
    return "{" + members + "}";
  }
  Node& Page() const { return ui.GetScreen<ShopScreen>()->GetNode(); }
  AbstractStoreItemsManager& Manager() const { return *Page().FindInChildren<AbstractStoreItemsManager>(); }

  TestCatalogue catalogue;
  TestBackend backend{*this, catalogue.Folders()};
  UISystem& ui = Build(R"(<Node behaviour="UISystem SwitchNavigator" anchor="fill">
                            <screen template="screens/ShopScreen"/>
                            <Node name="Popups" anchor="fill" layer="Popups"/>
                          </Node>)")
                     .Get<UISystem>();
};

// Cards are named after their item's id, so this is the listing in the order in which it is shown.
std::vector<std::string> CardsOf(const Node& shop) {
  std::vector<std::string> ids;
  for (const Node* card : shop.At("Content").Children()) ids.push_back(card->Name());
  return ids;
}

std::vector<std::string> LabelsOf(const Node& node) {
  std::vector<std::string> texts;
  for (const Label* label : node.FindAllInChildren<Label>()) texts.push_back(label->Text());
  return texts;
}

// Holds coins, a pre-level booster and a usual one, with different amounts, so that a label shows
// which of them it belongs to.
const std::string kBundle = Item(
    "Bundle", R"({"Currencies": {"coins": 90}, "Items": {"pre_level_booster_bomb": 2, "booster_hammer": 3}})",
    "snack_box");

TEST(StoreListing, ListsBundlesThenCoinsByTheirCoinsAndSurvivesFaultyItems) {
  ShopBench shop({{"large", Pack(30)},
                  {"coinless", Item("Coins", R"({"Items": {"booster_hammer": 1}})", "coin_cup")},
                  {"small_b", Pack(10)},
                  {"small_a", Pack(10, "Coins", "unknown")},
                  {"bundle", kBundle},
                  {"special_offer", Pack(80, "Offers", "surprise")},
                  {"other", Pack(1, "coins")}});
  // The two faults differ: an item without coins among the packs is left out, while one with an
  // unknown picture is reported and still listed.
  EXPECT_THAT(shop.log.errors,
              ElementsAre(HasSubstr("setting up the StoreItem: coinless"),
                          "Couldn't get item sprite for this sprite id: unknown in this item: small_a"));

  shop.Await(shop.backend.economy.RefreshAsync());
  const Node& page = shop.Page();
  // Packs go by their coins, and equal ones keep the catalogue's order, so small_b stays before
  // small_a. "other" is not listed, as its category "coins" differs in case from "Coins".
  EXPECT_THAT(CardsOf(page), ElementsAre("special_offer", "bundle", "small_b", "small_a", "large"));
  EXPECT_THAT(LabelsOf(page.At("bundle/Rewards")), ElementsAre("x3"));
  EXPECT_THAT(LabelsOf(page.At("bundle/PreLevelRewards")), ElementsAre("x2"));
  EXPECT_TRUE(page.At("special_offer/OneTimeBanner").IsActive());
  EXPECT_FALSE(page.At("bundle/OneTimeBanner").IsActive());
}

TEST(StoreListing, TheOverlayClosesWhenTheRefreshOrThePurchaseReportFails) {
  ShopBench shop({{"unlisted", Pack(10, "Other")}});
  shop.backend.network.SetOff();
  // The overlay is up before the refresh is awaited, so it can be seen while the task is still
  // running.
  const auto showing = shop.Manager().OnShown();
  EXPECT_TRUE(shop.ui.GetPopups().AnyOpen());
  EXPECT_ANY_THROW(shop.Await(showing));
  EXPECT_FALSE(shop.ui.GetPopups().AnyOpen());

  // The bench has no analytics to report to.
  shop.backend.network.SetOn();
  // The item's category has no place in the listing, but the manager buys it all the same when
  // handed the item.
  const auto purchase = shop.Manager().BuyStoreItem(*shop.backend.economy.FindStoreItem("unlisted"));
  shop.RunFor(2);
  EXPECT_THAT(shop.log.errors, Contains(HasSubstr("Could not report")));
  // GeneralPopup alone is open, so the overlay has gone although the report failed. The purchase
  // waits for its button.
  EXPECT_THAT(Sight::Popups(), ElementsAre("GeneralPopup"));
  shop.Tap(Sight::FindButton(shop.stage, "Okay").value().point);
  // The purchase itself was made, so a failed report must not turn the result into false.
  EXPECT_TRUE(shop.Await(purchase));
}

TEST(StoreListing, TheFrameworksListingHasNoOffersAndPlainAmounts) {
  ShopBench shop({{"offer", Pack(5, "Offers", "surprise")}, {"pack", Pack(10)}, {"bundle", kBundle}});
  Node& listing = shop.stage.Scene().Instantiate("shop/TemplateListing");
  auto& manager = listing.Get<AbstractStoreItemsManager>();
  manager.Initialize();
  // The offer is left out here, and the bundle comes before the pack whatever the catalogue's
  // order.
  EXPECT_THAT(CardsOf(listing), ElementsAre("bundle", "pack"));
  EXPECT_THAT(LabelsOf(listing.At("Rewards")), ElementsAre("2", "3"));
  // Nothing is tapped: this manager finishes a purchase without a popup to answer.
  EXPECT_TRUE(shop.Await(manager.BuyStoreItem(*shop.backend.economy.FindStoreItem("pack"))));
}

TEST(StoreListing, NothingInEitherModesCatalogueIsAnEndlessSourceOfCoins) {
  for (const auto& folders : {DefaultCatalogue(), CatalogueFolders{"backend", "backend/classic"}}) {
    TestEngine engine;
    TestBackend backend(engine, folders);
    engine.stage.Scene().Instantiate<AbstractStoreItemsManager>("shop/Listing").Initialize();
    EXPECT_THAT(engine.log.errors, IsEmpty());
    EXPECT_THAT(engine.log.warnings, IsEmpty());

    // Goes through a copy, since a purchase may change the backend's list during the loop.
    for (const auto& item : std::vector(backend.economy.StoreItems())) {
      const auto coins = item.AvailableRewards.Guaranteed.Currencies.ValueOr("coins").Max;
      // An item that costs more coins than it can give is no source of them, such as one for 575
      // that gives 75. The largest possible reward counts, so a lucky draw is covered too.
      if (item.Cost.Currencies.ValueOr("coins") > coins) continue;
      engine.Await(Purchase(backend.economy, item.Id));
      // Whatever pays for itself may be bought once; the second purchase has to be refused.
      EXPECT_ANY_THROW(engine.Await(Purchase(backend.economy, item.Id))) << item.Id;
    }
  }
}

}  // namespace
}  // namespace Tamsel
