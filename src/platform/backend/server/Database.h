// The backend's SQLite file: its schema, its transactions and its recovery.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/backend/server/SaveSalvage.h"
#include "platform/backend/transport/ISaveHealth.h"
#include "platform/base/Namespaces.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace Ostrel {

/// Whether a commit waits until its log is on the disk. One that keeps no promise to the device, such as an
/// analytics event's, reaches the disk with the next commit that waits, or as the log is folded in at
/// closing: a kill keeps it all the same, and a power cut may take it, never a commit after it that waited.
enum class Commit { Synced, WithNext };

class Database {
 public:
  using Parameters = std::initializer_list<std::variant<int64_t, std::string>>;

  /// Sets a damaged file aside and starts a new one in its place, rebuilt from all of it that reads when its
  /// accounts and the player's records do. A log that damage cut short is copied aside with the file before
  /// SQLite drops the commits past the damage. Throws when the file is from a newer version of the game, or
  /// when there is none and none can be made. A file that may not be written is opened for reading
  /// only, and one that cannot be opened now stays closed; neither takes writes until it is opened again.
  explicit Database(const std::string& path);
  ~Database();

  /// Where a damaged file was set aside, when it was opened or at an earlier opening whose copy has not been
  /// forgotten since; empty when there is none.
  const std::string& DamagedCopy() const { return _damagedCopy; }
  /// What the damage of `DamagedCopy` cost.
  SaveLoss DamageLoss() const { return _damageLoss; }
  /// Once the player knows of the damaged copy: later openings no longer name it.
  void ForgetDamagedCopy();
  /// Whether the file was opened for reading only, as one that was write-protected is.
  bool IsReadOnly() const;
  /// Whether a change would be kept now: the file, those beside it and its folder may be written, and a write
  /// goes through. Logs why one does not.
  bool TakesWrites();
  /// Opens the file again, for instance once it may be written.
  void Reopen();

  /// Keeps all that `work` did or, when it throws, nothing. A disk that refuses it gives a `StorageError`.
  void Transact(const std::function<void()>& work, Commit commit = Commit::Synced);

  /// Runs a statement and gives the first column of its rows. Values travel only as parameters.
  std::vector<std::string> Run(const char* sql, Parameters parameters = {});
  /// The first column of the first row, if there is a row.
  std::optional<std::string> First(const char* sql, Parameters parameters = {});

 private:
  /// Sets how the next commits reach the disk.
  void SyncCommits(Commit commit);

  struct Damage {
    std::string fault;
    /// What of it reads, when that is enough to go on from.
    std::optional<SaveSalvage> salvage;
  };
  /// None once the file is open; what is wrong with it when it is damaged. Throws for any other fault.
  std::optional<Damage> OpenUnlessDamaged(const std::string& path);
  /// A save that exists but cannot be opened now: none, as it is not damaged. One that does not exist throws.
  std::optional<Damage> WaitClosed(const std::string& path, const std::string& reason);
  /// Where the save and its log were copied when damage cut the log short; empty when it did not.
  std::string KeepLogCutShort(const std::string& path);
  /// Keeps the damaged file and its side files under a free aside name and opens a new save in its place.
  void SetAsideAndBegin(const std::string& path, const Damage& damage);
  /// The draft that follows a damaged save: rebuilt from what of it reads, or else a new game.
  std::string DraftFrom(const std::string& path, const Damage& damage);
  /// A whole new save for `path`, closed under another name, with the rows of `salvage` when there is one,
  /// which tells of `damagedCopy` until it is forgotten.
  std::string Draft(const std::string& path, const std::string& damagedCopy = "",
                    const SaveSalvage* salvage = nullptr);
  /// Opens the file; a copy of it that its log's damage made is recorded before the log is folded in.
  void Open(const std::string& path, const std::string& logDamageCopy = "");
  /// Records where damage was kept, and what it cost, until the player has been told.
  void RecordUntoldDamage(const std::string& copy, SaveLoss loss);
  void ReadUntoldDamage();
  void Close();

  std::string _path;
  std::string _damagedCopy;
  SaveLoss _damageLoss = SaveLoss::Everything;
  std::unique_ptr<SQLite::Database> _connection;
  Commit _commits = Commit::Synced;
  std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> _statements;
};

}  // namespace Ostrel
