// What of a damaged save still reads, to rebuild it from: a damaged page of a side table then costs the rows
// on it, not the player's progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Namespaces.h"

struct sqlite3;

namespace Ostrel {

class SaveSalvage {
 public:
  /// The rows of `damaged` that read and hold together, or none when the accounts or the player's records
  /// (`documents`) fail their check or do not read whole: those make the player, and a part of them is no
  /// save at all. A record that reads but does not hold what it should, as a torn document, is left out,
  /// unless no record is left. Of the other tables every row that reads is kept, and of the request ids
  /// those that the table lost but its index still holds. Never throws.
  static std::optional<SaveSalvage> Read(sqlite3* damaged);
  /// Whether each of the player's records in `save` holds what it should: a torn one passes the file's own
  /// check, and would fail every read of it.
  static bool RecordsHold(sqlite3* save);
  /// Whether some of the player's records were left out.
  bool LeavesOutRecords() const;

  /// Writes the rows into `fresh`, a new save with the schema, inside a transaction of the caller.
  void WriteInto(sqlite3* fresh) const;

  /// Which tables lost rows, for the log.
  std::string Losses() const;

  using Value = std::variant<std::monostate, int64_t, double, std::string>;
  using Row = std::vector<Value>;
  struct Table {
    std::string name;
    /// Those of the rows, the rowid first where the table has one.
    std::vector<std::string> columns;
    std::vector<Row> rows;
    /// Those that read but did not hold what the table holds, and were left out.
    std::vector<Row> misfits;
    bool lostRows = false;
  };

 private:
  std::vector<Table> _tables;
};

}  // namespace Ostrel
