/*
 * Answers requests inside database transactions. `Handle` looks up the operation, `Authorize`
 * finds the user, and `Answer` runs the handler's `apply` and then its `view` and returns both
 * outcomes as JSON. The result of a write that carries a request id is stored in the same
 * transaction, and it is returned instead of a second run when the id comes again.
 */
#include "platform/backend/server/BackendServer.h"

#include <fmt/core.h>

#include "platform/backend/server/Accounts.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
/// Far more than can be sent between two attempts of one write, counted apart for the game's writes and for
/// the analytics session's, so that no number of events pushes a write out.
constexpr int64_t kRememberedRequests = 1000;

/// How long the id of a write is remembered: a kept write's until the client releases it, any other's while
/// it is among the last of its kind.
const char* MemoryOf(const BackendRequest& request, const Handler& handler) {
  if (request.Kept) return "kept";
  return handler.access == Access::LiveOps ? "events" : "writes";
}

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

Json ApplyOnce(const Handler& handler, Call& call, const Json& arguments, const BackendRequest& request) {
  // Without an id a repeat cannot be recognised, so the write is applied each time.
  if (request.RequestId.empty()) return handler.apply(call, arguments);
  Database& db = call.Db();
  const char* memory = MemoryOf(request, handler);
  if (const auto earlier = db.First("SELECT result FROM requests WHERE user_id = ? AND request_id = ?",
                                    {call.UserId(), request.RequestId})) {
    // A write that the client now keeps was first sent as an ordinary one.
    if (request.Kept)
      db.Run("UPDATE requests SET memory = ? WHERE user_id = ? AND request_id = ?",
             {memory, call.UserId(), request.RequestId});
    // Only the result is replayed; `Answer` still computes the state afresh.
    return Json::parse(*earlier);
  }
  // If this throws, no row is written for the id, and a later attempt runs the handler again.
  Json result = handler.apply(call, arguments);
  db.Run("INSERT INTO requests VALUES (?, ?, ?, ?)",
         {call.UserId(), request.RequestId, result.dump(), memory});
  if (!request.Kept) {
    // Skips the user's 1000 newest rows of this memory and deletes the rest, so the 1001st write
    // pushes out the first. SQLite takes an OFFSET only after a LIMIT, and -1 stands for no limit.
    db.Run(
        "DELETE FROM requests WHERE rowid IN (SELECT rowid FROM requests WHERE user_id = ? AND memory = ? "
        "ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {call.UserId(), memory, kRememberedRequests});
  }
  return result;
}

std::string Answer(const Handler& handler, Call call, const BackendRequest& request) {
  const Json arguments = Json::parse(request.Arguments);
  Json answer;
  answer["Result"] = handler.apply ? ApplyOnce(handler, call, arguments, request) : Json();
  // Has to follow `apply`, so that the state shows what the write changed. A handler that lacks
  // one of the two gives null in its place.
  answer["State"] = handler.view ? handler.view(call, arguments) : Json();
  return answer.dump();
}
}  // namespace

// The handlers are built from `_catalogue`, which has to be declared before them in the class,
// since members are initialised in the order of their declaration.
BackendServer::BackendServer(const std::string& dataDir, const Clock& clock,
                             const CatalogueFolders& catalogue)
    : _catalogue(catalogue),
      _handlers(AllHandlers(_catalogue)),
      _clock(clock),
      _database(Files::CreatePrivateFolder(FolderIn(dataDir)) + "/marvello.db") {}

std::string BackendServer::Handle(const BackendRequest& request, DateTime now) {
  const auto found = _handlers.find(request.Operation);
  Require(found != _handlers.end(), Refusal::NotFound, "There is no operation " + request.Operation + ".");
  const Handler& handler = found->second;
  std::string answer;
  try {
    Transact(
        now,
        [&](Call& call) {
          // `Call::As` makes the handler work for the token's owner; the call that comes in has no
          // user yet.
          answer =
              Answer(handler, call.As(Accounts::Authorize(call, handler.access, request.AuthToken)), request);
        },
        handler.commit);
  } catch (const ServerError&) {
    // A refusal keeps its own kind and message instead of being wrapped as `Internal`.
    throw;
  } catch (const UnavailableError&) {
    throw;
  } catch (const Json::exception& error) {
    // Json's exceptions derive from `std::exception`, so this handler has to stand before that
    // one. Arguments that do not parse or have the wrong type are thus reported as
    // `InvalidArgument`.
    throw ServerError(Refusal::InvalidArgument, fmt::format("{}: {}", request.Operation, error.what()));
  } catch (const std::exception& error) {
    throw ServerError(Refusal::Internal, fmt::format("{} failed: {}", request.Operation, error.what()));
  }
  return answer;
}

void BackendServer::Transact(const std::function<void(Call&)>& work) { Transact(_clock.Now(), work); }

void BackendServer::Transact(DateTime now, const std::function<void(Call&)>& work, Commit commit) {
  _database.Transact(
      [&] {
        // One `now` serves the whole transaction, so a token's check and the times written by the
        // work agree.
        Call call(_database, _catalogue, now, {});
        work(call);
      },
      commit);
}

}  // namespace Ostrel
