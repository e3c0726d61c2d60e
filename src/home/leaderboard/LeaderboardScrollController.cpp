/*
 * Loads a provider's records and hands them to the list, numbering each request so that only the
 * newest may touch it.
 */
#include "home/leaderboard/LeaderboardScrollController.h"

#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

Task<> LeaderboardScrollController::ShowLeaderboardAsync(std::shared_ptr<LeaderboardProvider> provider) {
  const int load = ++_latestLoad;
  const auto error = co_await ErrorOf(provider->Initialize());
  // With a second call under way, load is 1 and _latestLoad 2, so the first leaves before its
  // error could be rethrown.
  if (!IsAlive() || load != _latestLoad) co_return;
  if (error) std::rethrow_exception(error);
  _shownProvider = provider;
  _scrollRect->SetPrototypeCell(provider->RowTemplate());
  _scrollRect->LoadData(provider);
  HidePlaceholder();
}

void LeaderboardScrollController::HidePlaceholder() {
  constexpr float kFadeSeconds = 0.3f;
  if (!_placeholder->IsActive()) return;
  Tweens::Fade(*_placeholder, 0, kFadeSeconds).OnComplete([placeholder = Handle(*_placeholder)] {
    if (placeholder) placeholder->SetActive(false);
  });
}

}  // namespace Ostrel
