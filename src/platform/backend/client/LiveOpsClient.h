// Flags, experiments, identity properties and custom events.
#pragma once

#include "platform/backend/client/BackendClient.h"
#include "platform/backend/records/LiveOpsRecords.h"

namespace Ostrel {

class LiveOpsClient : public BackendClient {
 public:
  using BackendClient::BackendClient;

  Task<ServerSession> AuthenticateAsync(std::string identityId, PropertyTexts defaultProperties = {},
                                        PropertyTexts customProperties = {});

  /// Never cached: a flag may change while the game runs.
  Task<FlagList> GetFlagsAsync(std::vector<std::string> names);
  Task<std::vector<LiveOpsExperiment>> GetAllExperimentsAsync();

  /// Sets the given properties and keeps the others.
  Task<> UpdatePropertiesAsync(PropertyTexts defaultProperties, PropertyTexts customProperties = {});
  Task<> SendEventAsync(LiveOpsEvent event);
};

}  // namespace Ostrel
