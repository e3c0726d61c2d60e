/*
 * Sends tutorial steps to the backend and looks tutorials up in a cached list, which `UpdateCache`
 * replaces whole.
 */
#include "platform/backend/services/TutorialProgressService.h"

#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

Task<> TutorialProgressService::RefreshAsync() { return ReadAsync("tutorials.get", {}); }

std::optional<TutorialRecord> TutorialProgressService::GetTutorial(std::string_view id) const {
  const auto tutorial = std::ranges::find(_tutorials, id, &TutorialRecord::Id);
  // Empty for an id that is not cached, as before the first read; otherwise a copy that outlasts
  // the next update.
  return tutorial == _tutorials.end() ? std::nullopt : std::optional(*tutorial);
}

Task<> TutorialProgressService::UpdateTutorialAsync(std::string id, int step) {
  return WriteAsync("tutorials.update", {{"Id", id}, {"Step", step}});
}

void TutorialProgressService::UpdateCache(const Json& state) {
  _tutorials = state.get<std::vector<TutorialRecord>>();
}

}  // namespace Ostrel
