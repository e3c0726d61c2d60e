#include "platform/backend/server/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "platform/backend/BackendErrors.h"
#include "platform/backend/server/SaveLog.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
constexpr int kSchemaVersion = 2;
constexpr int kBusyTimeoutMs = 2000;
/// The setting that holds where a damaged file was set aside, until the player has been told.
constexpr const char* kUntoldDamageSetting = "damaged-copy-untold";
/// Beside it, what the damage cost, when that was less than the whole save.
constexpr const char* kUntoldLossSetting = "damaged-copy-loss";
constexpr std::array kLossNames = {"everything", "side-records", "latest-changes", "player-records"};
/// The setting that the start's check writes, to learn whether writes are kept.
constexpr const char* kWriteCheckSetting = "write-check";

constexpr const char* kSchema = R"(
  CREATE TABLE accounts (user_id TEXT PRIMARY KEY, device_id TEXT UNIQUE, username TEXT NOT NULL);
  CREATE TABLE tokens (hash TEXT PRIMARY KEY, kind TEXT NOT NULL, user_id TEXT NOT NULL,
                       expires_sec INTEGER NOT NULL) WITHOUT ROWID;
  CREATE TABLE documents (user_id TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL,
                          PRIMARY KEY (user_id, key)) WITHOUT ROWID;
  CREATE TABLE requests (user_id TEXT NOT NULL, request_id TEXT NOT NULL, result TEXT NOT NULL,
                         memory TEXT NOT NULL DEFAULT 'writes', UNIQUE (user_id, request_id));
  CREATE INDEX requests_by_memory ON requests (user_id, memory);
  CREATE TABLE events (user_id TEXT NOT NULL, json TEXT NOT NULL);
  CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

/// What brings a file of each older schema to the next one, from the first.
constexpr const char* kUpgrades[] = {
    // 1 to 2: each request id is remembered for as long as its kind of write needs.
    R"(ALTER TABLE requests ADD COLUMN memory TEXT NOT NULL DEFAULT 'writes';
       CREATE INDEX requests_by_memory ON requests (user_id, memory);)",
};
static_assert(std::size(kUpgrades) == kSchemaVersion - 1);

/// A commit appends to the log and waits until the log is on the disk, so that a write is answered only once
/// a power cut can no longer take it: the device forgets what it kept of a write on that answer. That is
/// one sync a write. Folding the log back into the file waits for the disk as well, so that is left to
/// opening and closing, unless the log grows to 64 MB in one run.
constexpr const char* kPragmas =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 16000;";

/// The disk is full or failed, or the file may no longer be written: the same work may succeed later. Any
/// other fault would come again, and the call is refused.
bool IsStorageFailure(const SQLite::Exception& error) {
  // An extended code, such as that of a failed write, carries its primary code in its low byte.
  switch (error.getErrorCode() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
      return true;
    default:
      return false;
  }
}

bool IsDamage(const SQLite::Exception& error) {
  return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
}

/// The files that SQLite keeps beside the save, each named by the save's name and its suffix.
constexpr std::array kSideFiles = {"-wal", "-shm", "-journal"};

/// A save holds at least its schema, in the file or still in its log, since a new one is made whole under
/// another name. An empty one is damage.
bool IsEmptySave(const std::string& path) {
  const auto isEmpty = [](const std::string& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) == 0 || error;
  };
  return std::filesystem::exists(path) && isEmpty(path) && isEmpty(path + "-wal");
}

/// SQLite makes each side file with the save's mode, so one that a write-protected save left stays so once
/// the save itself may be written again, and then every write fails. They follow the save's mode again.
void AlignSideFiles(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::perms mode = fs::status(path).permissions();
  for (const char* suffix : kSideFiles) {
    const fs::file_status side = fs::symlink_status(path + suffix);
    if (fs::is_symlink(side)) Files::CreatePrivateFile(path + suffix);  // Which refuses it, and says why.
    std::error_code notOurs;
    if (fs::exists(side) && side.permissions() != mode) fs::permissions(path + suffix, mode, notOurs);
  }
}

/// What a save rebuilt from `salvage`, or begun anew without one, lost of the damaged one.
SaveLoss LossOf(const SaveSalvage* salvage) {
  if (!salvage) return SaveLoss::Everything;
  return salvage->LeavesOutRecords() ? SaveLoss::PlayerRecords : SaveLoss::SideRecords;
}

/// A whole new save that waits to replace a damaged one. Only a finished draft is renamed to it.
std::string ReadyName(const std::string& path) { return path + ".ready"; }

/// How many frames of the save's log SQLite would drop, because damage lies before them or in them.
int FramesLostInLog(const std::string& path) {
  std::ifstream log(path + "-wal", std::ios::binary);
  return log ? SaveLog::FramesPastDamage(log) : 0;
}

/// Copies the save and its log to a free aside name, and gives it. The save goes on from them: SQLite keeps
/// the commits before the damage.
std::string CopyAsideWithLog(const std::string& path) {
  const std::string aside = Files::FreeAsideName(path);
  Files::CopyWhole(path + "-wal", aside + "-wal");
  Files::CopyWhole(path, aside);
  return aside;
}
}  // namespace

Database::Database(const std::string& path) : _path(path) {
  if (const auto damage = OpenUnlessDamaged(path)) SetAsideAndBegin(path, *damage);
}

std::optional<Database::Damage> Database::OpenUnlessDamaged(const std::string& path) {
  if (IsEmptySave(path)) return Damage{"it is empty"};
  try {
    if (!std::filesystem::exists(path)) {
      // A start cut short between setting a damaged save aside and moving its successor in.
      const bool ready = std::filesystem::exists(ReadyName(path));
      Files::MoveIntoPlace(ready ? ReadyName(path) : Draft(path), path);
    }
    Open(path, KeepLogCutShort(path));
    ReadUntoldDamage();
    return std::nullopt;
  } catch (const StorageError& error) {
    // A full disk met while the save was brought up to date.
    return WaitClosed(path, error.what());
  } catch (const SQLite::Exception& error) {
    if (!IsDamage(error)) return WaitClosed(path, error.what());
    // Closing would otherwise write the log into the damaged file.
    if (_connection)
      sqlite3_db_config(_connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Damage damage{error.what()};
    if (_connection) damage.salvage = SaveSalvage::Read(_connection->getHandle());
    Close();
    return damage;
  }
}

std::string Database::KeepLogCutShort(const std::string& path) {
  const int lost = FramesLostInLog(path);
  if (lost == 0) return "";
  std::string copy;
  try {
    copy = CopyAsideWithLog(path);
  } catch (const std::exception& error) {
    // Not folded in until the copy is kept: the start waits for the player to make room, or to let the
    // folder be written.
    throw StorageError(fmt::format("The damaged log of {} could not be copied: {}", path, error.what()));
  }
  EngineLog().Error(
      "[Backend] The log of the saved game is damaged: {0} of its frames, from the damage on, are lost. "
      "The save and its log are kept as {1}.",
      lost, copy);
  return copy;
}

std::optional<Database::Damage> Database::WaitClosed(const std::string& path, const std::string& reason) {
  if (!std::filesystem::exists(path))
    throw Error(fmt::format("The saved game {} cannot be opened: {}", path, reason));
  // A full disk, or a file beside it that may not be written. It waits closed, taking no writes, for the
  // player to mend that, which the start-up asks of them.
  EngineLog().Error("[Backend] The saved game {0} cannot be opened now: {1}", path, reason);
  Close();
  return std::nullopt;
}

void Database::SetAsideAndBegin(const std::string& path, const Damage& damage) {
  _damagedCopy = Files::FreeAsideName(path);
  if (damage.salvage) {
    EngineLog().Error(
        "[Backend] The saved game is damaged ({0}). It is kept as {1}, and the save is rebuilt "
        "from all that reads; rows were lost of: {2}.",
        damage.fault, _damagedCopy, damage.salvage->Losses());
  } else {
    EngineLog().Error("[Backend] The saved game is damaged ({0}). It is kept as {1}, and a new one begins.",
                      damage.fault, _damagedCopy);
  }
  // The new file names the copy until the player has read of it, and is whole before the damaged one
  // leaves its place, so that a start cut short at any moment tells again.
  Files::MoveIntoPlace(DraftFrom(path, damage), ReadyName(path));
  Files::SetAsideAs(path, _damagedCopy, kSideFiles);
  Files::MoveIntoPlace(ReadyName(path), path);
  Open(path);
  ReadUntoldDamage();
}

std::string Database::DraftFrom(const std::string& path, const Damage& damage) {
  if (!damage.salvage) return Draft(path, _damagedCopy);
  try {
    return Draft(path, _damagedCopy, &*damage.salvage);
  } catch (const StorageError&) {
    throw;
  } catch (const std::exception& error) {
    Close();
    EngineLog().Error("[Backend] The saved game could not be rebuilt ({0}), so a new one begins.",
                      error.what());
    return Draft(path, _damagedCopy);
  }
}

std::string Database::Draft(const std::string& path, const std::string& damagedCopy,
                            const SaveSalvage* salvage) {
  // Made whole under another name, so that a start cut short leaves no save at all rather than an empty
  // one, which only damage makes.
  const std::string draft = path + ".new";
  Files::Remove(draft);
  for (const char* suffix : kSideFiles) Files::Remove(draft + suffix);
  Open(draft);
  if (salvage) Transact([&] { salvage->WriteInto(_connection->getHandle()); });
  if (!damagedCopy.empty()) RecordUntoldDamage(damagedCopy, LossOf(salvage));
  // Closing folds the log into the file, and then removes it. A log that stays could not be folded, and
  // the file without it lacks the schema.
  Close();
  if (std::filesystem::exists(draft + "-wal"))
    throw StorageError(fmt::format("The new saved game {} could not be written whole.", draft));
  return draft;
}

void Database::RecordUntoldDamage(const std::string& copy, SaveLoss loss) {
  Transact([&] {
    Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {kUntoldDamageSetting, copy});
    Run("INSERT OR REPLACE INTO settings VALUES (?, ?)",
        {kUntoldLossSetting, kLossNames.at(static_cast<size_t>(loss))});
  });
}

void Database::ReadUntoldDamage() {
  _damagedCopy = First("SELECT value FROM settings WHERE key = ?", {kUntoldDamageSetting}).value_or("");
  const auto loss = First("SELECT value FROM settings WHERE key = ?", {kUntoldLossSetting});
  const auto* named = std::ranges::find(kLossNames, loss.value_or(kLossNames[0]));
  _damageLoss =
      named == kLossNames.end() ? SaveLoss::Everything : static_cast<SaveLoss>(named - kLossNames.begin());
}

void Database::ForgetDamagedCopy() {
  Transact([this] {
    Run("DELETE FROM settings WHERE key = ?", {kUntoldDamageSetting});
    Run("DELETE FROM settings WHERE key = ?", {kUntoldLossSetting});
  });
  _damagedCopy.clear();
  _damageLoss = SaveLoss::Everything;
}

Database::~Database() = default;

bool Database::IsReadOnly() const {
  // No connection is left by an opening that failed.
  return !_connection || sqlite3_db_readonly(_connection->getHandle(), "main") == 1;
}

bool Database::TakesWrites() {
  const auto folder = std::filesystem::path(_path).parent_path().string();
  const bool mayWrite = std::ranges::all_of(
      kSideFiles, [&](const char* suffix) { return Files::WritableOrAbsent(_path + suffix); });
  if (IsReadOnly() || !mayWrite || !Files::WritableOrAbsent(_path) || !Files::WritableOrAbsent(folder))
    return false;
  // The files may all be writable and the disk still full, or the file system read-only.
  try {
    Transact([this] { Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {kWriteCheckSetting, "ok"}); });
    return true;
  } catch (const std::exception& error) {
    // Whatever the cause, from a full disk to a log that this connection met while it could not be written,
    // which reopening mends, the probe is all that would have been written.
    EngineLog().Error("[Backend] The saved game {0} takes no writes: {1}", _path, error.what());
    return false;
  }
}

void Database::Reopen() {
  Close();
  Open(_path, KeepLogCutShort(_path));
  // An opening that failed has not read it yet.
  ReadUntoldDamage();
}

void Database::Open(const std::string& path, const std::string& logDamageCopy) {
  // Its log and its other files take the mode of the file itself.
  Files::CreatePrivateFile(path);
  AlignSideFiles(path);
  _connection = std::make_unique<SQLite::Database>(
      path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, kBusyTimeoutMs);
  if (First("PRAGMA quick_check(1)") != "ok") throw SQLite::Exception("its check failed", SQLITE_CORRUPT);
  const int version = std::stoi(*First("PRAGMA user_version"));
  if (version > kSchemaVersion) {
    throw DataError(fmt::format("The saved game {} is from a newer version of the game.", path));
  }
  if (version > 0 && !SaveSalvage::RecordsHold(_connection->getHandle()))
    throw SQLite::Exception("a record of the player does not read", SQLITE_CORRUPT);
  _connection->exec(kPragmas);
  _commits = Commit::Synced;
  // Folding the log in forgets the commits past its damage, which the copy keeps: the player is to be told
  // of it whenever the start ends. A file that may not be written is told of at the start that can fold it.
  if (!logDamageCopy.empty() && version == kSchemaVersion && !IsReadOnly())
    RecordUntoldDamage(logDamageCopy, SaveLoss::LatestChanges);
  _connection->tryExec("PRAGMA wal_checkpoint(TRUNCATE)");
  if (version == kSchemaVersion) return;
  // A file that may not be written is read as it is, and brought up to date once it can be.
  if (version > 0 && IsReadOnly()) return;
  Transact([&] {
    if (version == 0) {
      _connection->exec(kSchema);
    } else {
      for (int from = version; from < kSchemaVersion; ++from) _connection->exec(kUpgrades[from - 1]);
    }
    _connection->exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  });
}

void Database::Close() {
  _statements.clear();
  _connection.reset();
}

void Database::Transact(const std::function<void()>& work, Commit commit) {
  try {
    SyncCommits(commit);
    Run("BEGIN IMMEDIATE");
    try {
      work();
      Run("COMMIT");
    } catch (...) {
      // After some errors, such as a full disk, SQLite has rolled back already.
      _connection->tryExec("ROLLBACK");
      throw;
    }
  } catch (const SQLite::Exception& error) {
    if (IsStorageFailure(error)) throw StorageError(error.what());
    throw;
  }
}

void Database::SyncCommits(Commit commit) {
  if (commit == _commits) return;
  if (!_connection) throw Error(fmt::format("The saved game {} is not open.", _path));
  _connection->exec(commit == Commit::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  _commits = commit;
}

std::vector<std::string> Database::Run(const char* sql, Parameters parameters) {
  if (!_connection) throw Error(fmt::format("The saved game {} is not open.", _path));
  auto& statement = _statements[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*_connection, sql);
  statement->tryReset();
  int index = 0;
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { statement->bind(++index, value); }, parameter);
  }
  std::vector<std::string> rows;
  while (statement->executeStep()) rows.push_back(statement->getColumn(0).getString());
  return rows;
}

std::optional<std::string> Database::First(const char* sql, Parameters parameters) {
  auto rows = Run(sql, parameters);
  return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

}  // namespace Ostrel
