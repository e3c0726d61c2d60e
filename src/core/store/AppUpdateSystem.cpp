/*
 * Fetches the store links from a live-operations flag during initialization, and later takes the
 * player to an update. `_links` starts with the defaults, and a fetched link replaces its default
 * only after passing a check. `UpdateAsync` tries the store's in-app update first and opens the
 * Android link when that attempt returns.
 */
#include "core/store/AppUpdateSystem.h"

#include "core/Constants.h"
#include "core/JsonMembers.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/sdk/store/AppStoreServices.h"

namespace Tamsel {

AppUpdateSystem::AppUpdateSystem(IAppLogger& logger, LiveOpsService& liveOps, AppStoreServices& store,
                                 AppStoreLinks defaultLinks)
    : InitializableSystem("AppUpdateSystem"),
      _logger(logger),
      _liveOps(liveOps),
      _store(store),
      _links(std::move(defaultLinks)) {}

Task<> AppUpdateSystem::Initialize() {
  // A failure ends here in the log, so the system is marked initialized even when the flag could
  // not be read.
  if (const auto error = co_await ErrorOf(ReadStoreLinks()))
    _logger.Error("Failed to get store URL: {0}", Describe(error));
  MarkInitialized();
}

Task<> AppUpdateSystem::ReadStoreLinks() {
  const FlagList flags = co_await _liveOps.GetFlagsAsync({Constants::STORE_LINKS});
  const auto value = flags.ValueOf(Constants::STORE_LINKS);
  if (!value) throw DataError("The flag has no value.");
  const Json json = ParseObject(*value);
  AppStoreLinks remote;
  ReadMember(json, "IOSStoreURL", remote.IOSStoreURL);
  ReadMember(json, "AndroidStoreURL", remote.AndroidStoreURL);
  // Both members are read before either link is replaced, so a read that throws leaves both
  // defaults in place. The links are then judged one by one: a refused IOS link does not hold back
  // the Android one.
  AdoptLink("IOS", remote.IOSStoreURL, _links.IOSStoreURL);
  AdoptLink("Android", remote.AndroidStoreURL, _links.AndroidStoreURL);
}

void AppUpdateSystem::AdoptLink(std::string_view store, const std::string& candidate,
                                std::string& link) const {
  if (AppEnvironment::IsSafeUrl(candidate)) {
    link = candidate;
  } else {
    _logger.Error("Failed to get {} store link. Directing to default store URL.", store);
  }
}

Task<> AppUpdateSystem::UpdateAsync() {
  co_await TryInAppUpdate();
  AppEnvironment::Current().OpenUrl(_links.AndroidStoreURL);
}

Task<> AppUpdateSystem::TryInAppUpdate() {
  using enum UpdateAvailability;
  const AppUpdateInfo info = co_await _store.GetAppUpdateInfo();
  if (info.Error != StoreError::NoError) {
    Report(LogLevel::Error,
           fmt::format("App update info operation failed. Error code: {}", NameOf(info.Error)));
  } else if (info.Availability == UpdateAvailable ||
             info.Availability == DeveloperTriggeredUpdateInProgress) {
    // Also picks up an update that was begun earlier and is still in progress. An update that goes
    // through restarts the app, so whatever code comes back here is logged as a failure.
    const StoreError error = co_await _store.StartImmediateUpdate();
    Report(LogLevel::Error, fmt::format("Update failed. Error code: {}", NameOf(error)));
  } else {
    Report(LogLevel::Debug, "No update available.");
  }
}

void AppUpdateSystem::Report(LogLevel level, const std::string& line) const {
  _logger.Write(level, line);
  // The engine's log gets each line as `Info`; only `_logger` is given the real level.
  EngineLog().Write(LogLevel::Info, line);
}

}  // namespace Tamsel
