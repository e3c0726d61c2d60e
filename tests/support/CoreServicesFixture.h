// The analytics services over a real backend, as the game wires them.
#pragma once

#include <gmock/gmock.h>

#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/integrations/AppServicesSystem.h"
#include "core/integrations/AttributionSystem.h"
#include "core/integrations/GameTelemetrySystem.h"
#include "platform/sdk/PlatformSdks.h"
#include "support/JournalLines.h"
#include "support/TestBackend.h"

namespace Tamsel {

// The order of the members is the order in which they are built, and later ones use earlier ones:
// the backend takes the catalogue's folders, the systems live in the backend's container, and the
// analytics come last because they take the three services before them. `TestRuntime` is a base,
// so its folder and log exist before any member.
struct CoreServicesFixture : testing::Test, TestRuntime {
  explicit CoreServicesFixture(const std::map<std::string, std::string>& catalogueFiles = {})
      : catalogue(catalogueFiles) {}

  std::vector<std::string> Journal(std::string_view prefix = "") const {
    return JournalLines(dataDir.Path(), prefix);
  }
  size_t CrashReports() const { return Journal("AppServices crashReport").size(); }

  // Declared before the backend, so it outlives the service whose callback appends to it.
  std::vector<std::string> pushTokens;
  PlatformSdks sdks{dataDir.Path()};
  TestCatalogue catalogue;
  TestBackend backend{*this, catalogue.Folders()};
  SystemsContainer& systems = backend.systems;
  AppServicesSystem& appServices = systems.Emplace<AppServicesSystem>(
      log, sdks.AppServices, [this](const std::string& token) { pushTokens.push_back(token); });
  GameTelemetrySystem& telemetry = systems.Emplace<GameTelemetrySystem>(log, sdks.Telemetry);
  AttributionSystem& attribution =
      systems.Emplace<AttributionSystem>(backend.server, log, sdks.Attribution, AttributionConfig{"secret"});
  CustomAnalyticsSystem& analytics =
      systems.Emplace<CustomAnalyticsSystem>(backend.liveOps, appServices, telemetry, attribution, log);
};

}  // namespace Tamsel
