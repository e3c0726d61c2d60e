// Answers requests: checks the session, then runs the operation's handler in one transaction.
#pragma once

#include "platform/backend/server/Database.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/transport/IBackendTransport.h"

namespace Ostrel {

class BackendServer {
 public:
  BackendServer(const std::string& dataDir, const Clock& clock, const CatalogueFolders& catalogue);

  /// Where the backend keeps its files.
  static std::string FolderIn(const std::string& dataDir) { return dataDir + "/backend"; }

  /// Gives the answer once it is committed, as of `now`, the time the request was sent. Every failure is a
  /// `ServerError`, and changes nothing.
  std::string Handle(const BackendRequest& request, DateTime now);

  /// Runs `work` in one transaction, on behalf of nobody, as of the clock's time.
  void Transact(const std::function<void(Call&)>& work);

  Database& SavedGame() { return _database; }
  const Database& SavedGame() const { return _database; }

 private:
  void Transact(DateTime now, const std::function<void(Call&)>& work, Commit commit = Commit::Synced);

  Catalogue _catalogue;
  HandlerTable _handlers;
  const Clock& _clock;
  Database _database;
};

}  // namespace Ostrel
