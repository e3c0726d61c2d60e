#include "home/leaderboard/LeaderboardScrollController.h"

namespace Ostrel {

Task<> LeaderboardScrollController::ShowLeaderboardAsync(std::shared_ptr<LeaderboardProvider> provider) {
  const int load = ++_latestLoad;
  co_await provider->Initialize();
  if (!IsAlive() || load != _latestLoad) co_return;
  _scrollRect->SetPrototypeCell(provider->RowTemplate());
  _scrollRect->LoadData(provider);
}

}  // namespace Ostrel
