/*
 * Sends the live-operations calls through the base client and turns the results of its readings
 * into records. Signing in is apart from the rest, as it asks for the session that the others run
 * under. The writes drop their answer, so a caller learns only that the call ended or failed.
 */
#include "platform/backend/client/LiveOpsClient.h"

#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

Task<ServerSession> LiveOpsClient::AuthenticateAsync(std::string identityId, PropertyTexts defaultProperties,
                                                     PropertyTexts customProperties) {
  return RequestSessionAsync(
      "liveops.authenticate",
      {{"IdentityId", identityId}, {"Default", defaultProperties}, {"Custom", customProperties}});
}

Task<FlagList> LiveOpsClient::GetFlagsAsync(std::vector<std::string> names) {
  const Json answer = co_await ReadAsync("liveops.flags", {{"Names", names}});
  co_return FlagList{answer.at("Result").get<std::vector<LiveOpsFlag>>()};
}

Task<std::vector<LiveOpsExperiment>> LiveOpsClient::GetAllExperimentsAsync() {
  co_return (co_await ReadAsync("liveops.experiments", {}))
      .at("Result")
      .get<std::vector<LiveOpsExperiment>>();
}

// Both sets are sent even when empty, as the custom ones are by default.
Task<> LiveOpsClient::UpdatePropertiesAsync(PropertyTexts defaultProperties, PropertyTexts customProperties) {
  return WriteAsync("liveops.properties", {{"Default", defaultProperties}, {"Custom", customProperties}});
}

Task<> LiveOpsClient::SendEventAsync(LiveOpsEvent event) { return WriteAsync("liveops.event", event); }

}  // namespace Ostrel
