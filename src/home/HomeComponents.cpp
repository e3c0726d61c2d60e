#include "home/HomeComponents.h"

#include "home/leaderboard/LeaderboardScrollController.h"
#include "home/leaderboard/PlayerLeaderboardItem.h"
#include "home/widgets/CoinsCounter.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterHomeComponents(ComponentRegistry& registry) {
  registry.Add<CoinsCounter>("CoinsCounter");
  registry.Add<LeaderboardScrollController>("LeaderboardScrollController");
  registry.Add<PlayerLeaderboardItem>("PlayerLeaderboardItem");
  registry.Add<TemplatePlayerLeaderboardItem>("TemplatePlayerLeaderboardItem");
}

}  // namespace Tamsel
