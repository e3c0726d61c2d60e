#include "platform/backend/server/BackendServer.h"

#include <fmt/core.h>

#include "platform/backend/server/Accounts.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
/// Far more than can be sent between two attempts of one write.
constexpr int64_t kRememberedRequests = 1000;

HandlerTable AllHandlers(const Catalogue& catalogue) {
  HandlerTable handlers;
  AddAccountHandlers(handlers);
  AddEconomyHandlers(handlers, catalogue);
  AddInventoryHandlers(handlers);
  AddEnergyHandlers(handlers);
  AddStatsHandlers(handlers);
  AddTutorialHandlers(handlers, catalogue);
  AddLeaderboardHandlers(handlers, catalogue);
  AddAchievementHandlers(handlers, catalogue);
  AddEventLeaderboardHandlers(handlers, catalogue);
  AddLiveOpsHandlers(handlers, catalogue);
  AddRequestHandlers(handlers);
  return handlers;
}

Json ApplyOnce(const HandlerStep& apply, Call& call, const Json& arguments, const std::string& requestId) {
  if (requestId.empty()) return apply(call, arguments);
  Database& db = call.Db();
  if (const auto earlier = db.First("SELECT result FROM requests WHERE user_id = ? AND request_id = ?",
                                    {call.UserId(), requestId})) {
    return Json::parse(*earlier);
  }
  Json result = apply(call, arguments);
  db.Run("INSERT INTO requests VALUES (?, ?, ?)", {call.UserId(), requestId, result.dump()});
  db.Run("DELETE FROM requests WHERE rowid <= last_insert_rowid() - ?", {kRememberedRequests});
  return result;
}

std::string Answer(const Handler& handler, Call call, const BackendRequest& request) {
  const Json arguments = Json::parse(request.Arguments);
  Json answer;
  answer["Result"] = handler.apply ? ApplyOnce(handler.apply, call, arguments, request.RequestId) : Json();
  answer["State"] = handler.view ? handler.view(call, arguments) : Json();
  return answer.dump();
}
}  // namespace

BackendServer::BackendServer(const std::string& dataDir, const Clock& clock,
                             const CatalogueFolders& catalogue)
    : _catalogue(catalogue),
      _handlers(AllHandlers(_catalogue)),
      _clock(clock),
      _database(Files::CreatePrivateFolder(FolderIn(dataDir)) + "/marvello.db") {}

std::string BackendServer::Handle(const BackendRequest& request) {
  const auto found = _handlers.find(request.Operation);
  Require(found != _handlers.end(), Refusal::NotFound, "There is no operation " + request.Operation + ".");
  const Handler& handler = found->second;
  std::string answer;
  try {
    Transact([&](Call& call) {
      answer =
          Answer(handler, call.As(Accounts::Authorize(call, handler.access, request.AuthToken)), request);
    });
  } catch (const ServerError&) {
    throw;
  } catch (const Json::exception& error) {
    throw ServerError(Refusal::InvalidArgument, fmt::format("{}: {}", request.Operation, error.what()));
  } catch (const std::exception& error) {
    throw ServerError(Refusal::Internal, fmt::format("{} failed: {}", request.Operation, error.what()));
  }
  return answer;
}

void BackendServer::Transact(const std::function<void(Call&)>& work) {
  _database.Transact([&] {
    Call call(_database, _catalogue, _clock.Now(), {});
    work(call);
  });
}

}  // namespace Ostrel
