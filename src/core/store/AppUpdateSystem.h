// Brings the player to a newer build: by the store's in-app update, or else by the game's store page.
#pragma once

#include "core/InitializableSystem.h"
#include "platform/base/Log.h"

namespace Ostrel {
class AppStoreServices;
class LiveOpsService;
}  // namespace Ostrel

namespace Tamsel {

class AppUpdateSystem : public InitializableSystem {
 public:
  struct AppStoreLinks {
    std::string IOSStoreURL;
    std::string AndroidStoreURL;
  };

  /// A live-operations flag may replace the `defaultLinks`.
  AppUpdateSystem(IAppLogger& logger, LiveOpsService& liveOps, AppStoreServices& store,
                  AppStoreLinks defaultLinks);

  /// Every way through that does not restart the app ends on the store page.
  Task<> UpdateAsync();

 private:
  Task<> Initialize() override;
  Task<> ReadStoreLinks();
  void AdoptLink(std::string_view store, const std::string& candidate, std::string& link) const;
  Task<> TryInAppUpdate();
  void Report(LogLevel level, const std::string& line) const;

  IAppLogger& _logger;
  LiveOpsService& _liveOps;
  AppStoreServices& _store;
  AppStoreLinks _links;
};

}  // namespace Tamsel
