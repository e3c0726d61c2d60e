// What the backend remembers of the writes that it applied.
#include "platform/backend/server/Database.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/base/Json.h"

namespace Ostrel {

namespace {
/// Whether a write with this id was applied. Answered after a write sent before it, it is final: that write
/// has been applied already, or never will be.
Json Applied(Call& call, const Json& arguments) {
  const std::string requestId = arguments.at("RequestId");
  return call.Db()
      .First("SELECT 1 FROM requests WHERE user_id = ? AND request_id = ?", {call.UserId(), requestId})
      .has_value();
}

/// Forgets the ids of the kept writes made from a lasting id, which the client will never send again.
Json Release(Call& call, const Json& arguments) {
  const std::string under = arguments.at("LastingId").get<std::string>() + "/";
  call.Db().Run(
      "DELETE FROM requests WHERE user_id = ?1 AND memory = 'kept' "
      "AND substr(request_id, 1, length(?2)) = ?2",
      {call.UserId(), under});
  return {};
}
}  // namespace

void AddRequestHandlers(HandlerTable& handlers) {
  handlers["request.applied"] = {.apply = Applied};
  handlers["request.release"] = {.apply = Release};
}

}  // namespace Ostrel
