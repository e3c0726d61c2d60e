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

#include "platform/base/Namespaces.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace Ostrel {

class Database {
 public:
  using Parameters = std::initializer_list<std::variant<int64_t, std::string>>;

  /// Sets a damaged file aside and starts a new one. Throws when the file is from a newer version of the
  /// game, or when there is none and none can be made. A file that may not be written is opened for reading
  /// only, and one that cannot be opened now stays closed; neither takes writes until it is opened again.
  explicit Database(const std::string& path);
  ~Database();

  /// Where a damaged file was set aside, when it was opened or at an earlier opening whose copy has not been
  /// forgotten since; empty when there is none.
  const std::string& DamagedCopy() const { return _damagedCopy; }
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
  void Transact(const std::function<void()>& work);

  /// Runs a statement and gives the first column of its rows. Values travel only as parameters.
  std::vector<std::string> Run(const char* sql, Parameters parameters = {});
  /// The first column of the first row, if there is a row.
  std::optional<std::string> First(const char* sql, Parameters parameters = {});

 private:
  /// None once the file is open; what is wrong with it when it is damaged. Throws for any other fault.
  std::optional<std::string> OpenUnlessDamaged(const std::string& path);
  /// A save that exists but cannot be opened now: none, as it is not damaged. One that does not exist throws.
  std::optional<std::string> WaitClosed(const std::string& path, const std::string& reason);
  /// Keeps the damaged file and its side files under a free aside name and opens a new save in its place.
  void SetAsideAndBegin(const std::string& path, const std::string& damage);
  /// A whole new save for `path`, closed under another name, which tells of `damagedCopy` until it is
  /// forgotten.
  std::string Draft(const std::string& path, const std::string& damagedCopy = "");
  void Open(const std::string& path);
  void Close();

  std::string _path;
  std::string _damagedCopy;
  std::unique_ptr<SQLite::Database> _connection;
  std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> _statements;
};

}  // namespace Ostrel
