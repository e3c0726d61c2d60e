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
}  // namespace

void AddRequestHandlers(HandlerTable& handlers) { handlers["request.applied"] = {.apply = Applied}; }

}  // namespace Ostrel
