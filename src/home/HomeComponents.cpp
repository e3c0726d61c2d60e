/*
 * Enters the home screen's widgets, the leaderboard, the shop and the settings into the registry,
 * each under the name of its own type. A template can then ask for a component by that name, so
 * renaming a class here means keeping the string or changing the templates with it. The order of
 * the lines carries no data from one to the next, but the leaderboard screen's line also reads a
 * data file.
 */
#include "home/HomeComponents.h"

#include "home/leaderboard/LeaderboardScreen.h"
#include "home/leaderboard/LeaderboardScrollController.h"
#include "home/leaderboard/PlayerLeaderboardItem.h"
#include "home/screen/JellyHomeScreen.h"
#include "home/screen/PageBackdrop.h"
#include "home/screen/TouchShield.h"
#include "home/settings/SettingsScreen.h"
#include "home/shop/BundleElement.h"
#include "home/shop/BundleStoreItem.h"
#include "home/shop/ShopPopup.h"
#include "home/shop/ShopScreen.h"
#include "home/shop/StoreItemsManager.h"
#include "home/widgets/HomeScreenDoubleModifier.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterHomeComponents(ComponentRegistry& registry) {
  registry.Add<CoinsCounter>("CoinsCounter");
  registry.Add<HomeScreen>("HomeScreen");
  registry.Add<HomeScreenCoins>("HomeScreenCoins");
  registry.Add<HomeScreenDoubleModifier>("HomeScreenDoubleModifier");
  registry.Add<HomeScreenHeaderbar>("HomeScreenHeaderbar");
  registry.Add<HomeScreenLives>("HomeScreenLives");
  registry.Add<HomeScreenPlayButton>("HomeScreenPlayButton");
  registry.Add<JellyHomeScreen>("JellyHomeScreen");
  // The ladder creates its stages at run time from the template "home/LadderStage", so the two
  // types belong together.
  registry.Add<LevelsLadder>("LevelsLadder");
  registry.Add<LevelsLadderStage>("LevelsLadderStage");
  registry.Add<PageBackdrop>("PageBackdrop");
  registry.Add<StarFlare>("StarFlare");
  registry.Add<TouchShield>("TouchShield");
  registry.Add<LeaderboardScrollController>("LeaderboardScrollController");
  registry.Add<PlayerLeaderboardItem>("PlayerLeaderboardItem");
  registry.Add<TemplatePlayerLeaderboardItem>("TemplatePlayerLeaderboardItem");

  // The screen gets its data as an extra argument, and Load runs right here. An unknown source or
  // a repeated name in the file therefore throws out of this function, and the lines below are not
  // reached.
  registry.Add<LeaderboardScreen>("LeaderboardScreen", LeaderboardDataSO::Load());
  registry.Add<LeaderboardSelectionButton>("LeaderboardSelectionButton");

  registry.Add<BundleElement>("BundleElement");
  registry.Add<BundleStoreItem>("BundleStoreItem");
  registry.Add<RegularStoreItem>("RegularStoreItem");
  registry.Add<ShopPopup>("ShopPopup");
  registry.Add<ShopScreen>("ShopScreen");
  registry.Add<StoreItemsManager>("StoreItemsManager");
  registry.Add<TemplateBundleElement>("TemplateBundleElement");
  registry.Add<TemplateBundleStoreItem>("TemplateBundleStoreItem");
  registry.Add<TemplateRegularStoreItem>("TemplateRegularStoreItem");
  registry.Add<TemplateStoreItemsManager>("TemplateStoreItemsManager");

  registry.Add<SettingsManager>("SettingsManager");
  registry.Add<SettingsScreen>("SettingsScreen");
}

}  // namespace Tamsel
