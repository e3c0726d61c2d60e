#include "home/leaderboard/LeaderboardScrollController.h"

namespace Ostrel {

Task<> LeaderboardScrollController::ShowLeaderboardAsync(std::shared_ptr<LeaderboardProvider> provider) {
  const int load = ++_latestLoad;
  const auto error = co_await ErrorOf(provider->Initialize());
  if (!IsAlive() || load != _latestLoad) co_return;
  if (error) std::rethrow_exception(error);
  _shownProvider = provider;
  _scrollRect->SetPrototypeCell(provider->RowTemplate());
  _scrollRect->LoadData(provider);
}

}  // namespace Ostrel
