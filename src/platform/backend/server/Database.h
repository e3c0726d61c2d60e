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

  /// Sets a damaged file aside and starts a new one. Throws when the file is from a newer version of the game
  /// or cannot be opened. A file that may not be written is opened for reading only.
  explicit Database(const std::string& path);
  ~Database();

  /// Where a damaged file was set aside, when it was opened or at an earlier opening whose copy has not been
  /// forgotten since; empty when there is none.
  const std::string& DamagedCopy() const { return _damagedCopy; }
  /// Once the player knows of the damaged copy: later openings no longer name it.
  void ForgetDamagedCopy();
  /// Whether no change can be kept, such as when the file is write-protected.
  bool IsReadOnly() const;
  /// Opens the file again, for instance once it may be written.
  void Reopen();

  /// Keeps all that `work` did or, when it throws, nothing. A disk that refuses it gives a `StorageError`.
  void Transact(const std::function<void()>& work);

  /// Runs a statement and gives the first column of its rows. Values travel only as parameters.
  std::vector<std::string> Run(const char* sql, Parameters parameters = {});
  /// The first column of the first row, if there is a row.
  std::optional<std::string> First(const char* sql, Parameters parameters = {});

 private:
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
