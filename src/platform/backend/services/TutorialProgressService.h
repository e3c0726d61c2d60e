// The tutorials' definitions and how far the player got in each.
#pragma once

#include <optional>
#include <vector>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/TutorialRecord.h"

namespace Ostrel {

class TutorialProgressService : public BackendService<TutorialProgressService> {
 public:
  TutorialProgressService(IAppLogger& logger, GameServerService& server)
      : BackendService("TutorialProgressService", logger, server) {}

  Task<> RefreshAsync() override;

  /// In the catalogue's order.
  const std::vector<TutorialRecord>& GetAllTutorials() const { return _tutorials; }
  std::optional<TutorialRecord> GetTutorial(std::string_view id) const;

  /// The backend keeps the highest step, and completes the tutorial at its `Max`.
  Task<> UpdateTutorialAsync(std::string id, int step);

 private:
  void UpdateCache(const Json& state) override;

  std::vector<TutorialRecord> _tutorials;
};

}  // namespace Ostrel
