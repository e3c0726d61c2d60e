#include "platform/backend/server/SaveSalvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "platform/base/Json.h"

namespace Ostrel {

namespace {
using Row = SaveSalvage::Row;
using Value = SaveSalvage::Value;

/// What a column must hold for its row to be taken: a text, a text or nothing, a whole number, JSON text.
enum class Holds { Text, TextOrNull, Number, JsonText };

struct Column {
  const char* name;
  Holds holds = Holds::Text;
};

struct Shape {
  const char* name;
  std::vector<Column> columns;
  /// The accounts and the player's records make the player: they are kept whole or not at all.
  bool core = false;
  bool hasRowid = true;
  /// The column that names the account that the row belongs to, which must be kept.
  int accountColumn = -1;
  /// Whether a row that reads but does not hold what the table holds is left out, rather than costing the
  /// table: a torn record of the player costs that record, the others still make the player.
  bool dropsMisfits = false;
};

/// The tables of the save, the accounts first, whose ids the others are checked against.
const std::array kShapes = {
    Shape{"accounts", {{"user_id"}, {"device_id", Holds::TextOrNull}, {"username"}}, true},
    Shape{"documents", {{"user_id"}, {"key"}, {"json", Holds::JsonText}}, true, false, 0, true},
    Shape{"tokens", {{"hash"}, {"kind"}, {"user_id"}, {"expires_sec", Holds::Number}}, false, false, 2},
    Shape{"requests", {{"user_id"}, {"request_id"}, {"result", Holds::JsonText}, {"memory"}}, false, true, 0},
    Shape{"events", {{"user_id"}, {"json", Holds::JsonText}}, false, true, 0},
    Shape{"settings", {{"key"}, {"value"}}},
};

/// The table of the player's records, which the opening checks row by row.
const Shape& PlayerRecords() { return kShapes[1]; }

/// A walk past damage probes at most this many times, so that a file of noise cannot keep the start.
constexpr int kMostRounds = 1000;

class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &_statement, nullptr) != SQLITE_OK) {
      sqlite3_finalize(_statement);
      _statement = nullptr;
    }
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  explicit operator bool() const { return _statement != nullptr; }
  sqlite3_stmt* Get() const { return _statement; }
  /// `SQLITE_ROW`, `SQLITE_DONE` or the error; an error for a statement that did not prepare.
  int Step() const { return _statement ? sqlite3_step(_statement) : SQLITE_ERROR; }
  void Bind(int index, int64_t value) const {
    if (_statement) sqlite3_bind_int64(_statement, index, value);
  }
  Row Take() const {
    Row row;
    for (int column = 0; column < sqlite3_column_count(_statement); ++column) row.push_back(ValueAt(column));
    return row;
  }

 private:
  Value ValueAt(int column) const {
    switch (sqlite3_column_type(_statement, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int64(_statement, column);
      case SQLITE_FLOAT:
        return sqlite3_column_double(_statement, column);
      case SQLITE_NULL:
        return std::monostate{};
      default: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(_statement, column)));
      }
    }
  }

  sqlite3_stmt* _statement = nullptr;
};

bool Fits(const Value& value, Holds holds) {
  const auto* text = std::get_if<std::string>(&value);
  switch (holds) {
    case Holds::Text:
      return text != nullptr;
    case Holds::TextOrNull:
      return text != nullptr || std::holds_alternative<std::monostate>(value);
    case Holds::Number:
      return std::holds_alternative<int64_t>(value);
    case Holds::JsonText:
      return text != nullptr && Json::accept(*text);
  }
  return false;
}

std::string ColumnList(const Shape& shape) {
  std::string list;
  for (const Column& column : shape.columns)
    list += fmt::format("{}{}", list.empty() ? "" : ", ", column.name);
  return list;
}

/// Reads rows in order: `Step` gives the next, or false at the end or at a fault, which `Done` tells apart.
struct Rows {
  Statement statement;
  int code = SQLITE_OK;

  bool Step() {
    code = statement.Step();
    return code == SQLITE_ROW;
  }
  bool Done() const { return code == SQLITE_DONE; }
};

class Reader {
 public:
  explicit Reader(sqlite3* db) : _db(db) {}

  /// Whether the table and its indexes pass their check, as the whole file did not.
  bool Checks(const Shape& shape) const {
    Statement check(_db, fmt::format("PRAGMA quick_check({})", shape.name));
    if (check.Step() != SQLITE_ROW) return false;
    const Row row = check.Take();
    return row.size() == 1 && row[0] == Value(std::string("ok")) && check.Step() == SQLITE_DONE;
  }

  /// The rows of the table that read and fit its shape; sets `lostRows` where any did not read, and keeps
  /// those that read but did not fit in `misfits`. Past damage, a table with rowids cannot tell them apart.
  SaveSalvage::Table Read(const Shape& shape) const {
    SaveSalvage::Table table{.name = shape.name};
    if (shape.hasRowid) table.columns.emplace_back("rowid");
    for (const Column& column : shape.columns) table.columns.emplace_back(column.name);
    const bool whole = shape.hasRowid ? Walk(shape, table.rows) : ReadInOrder(shape, table);
    table.lostRows = !whole;
    return table;
  }

  void KeepAccounts(const SaveSalvage::Table& accounts) {
    for (const Row& row : accounts.rows) _accounts.insert(std::get<std::string>(row.at(1)));
  }

  /// The ids of writes that the table of requests lost but its index still holds: without them a write that
  /// was applied would be applied again when it is sent once more.
  void AddIdsOnlyIndexed(SaveSalvage::Table& requests) const {
    std::set<std::pair<Value, Value>> known;
    std::set<Value> rowids;
    for (const Row& row : requests.rows) {
      known.emplace(row[1], row[2]);
      rowids.insert(row[0]);
    }
    const std::map<Value, Value> memories = IndexedMemories();
    Rows ids{{_db, "SELECT rowid, user_id, request_id FROM requests INDEXED BY sqlite_autoindex_requests_1"}};
    while (ids.Step()) {
      Row row = ids.statement.Take();
      const bool fits = Fits(row[1], Holds::Text) && Fits(row[2], Holds::Text) && IsKeptAccount(row[1]);
      if (!fits || known.contains({row[1], row[2]}) || !rowids.insert(row[0]).second) continue;
      // The answer is lost with the row. Its id alone is what keeps the write from being applied twice;
      // until it is released it is remembered as a kept write's is, which is never pushed out.
      const auto memory = memories.find(row[0]);
      row.emplace_back(std::string("null"));
      row.push_back(memory != memories.end() && Fits(memory->second, Holds::Text)
                        ? memory->second
                        : Value(std::string("kept")));
      requests.rows.push_back(std::move(row));
    }
  }

 private:
  bool IsKeptAccount(const Value& value) const {
    const auto* id = std::get_if<std::string>(&value);
    return id && _accounts.contains(*id);
  }

  /// Whether a row of `shape`, with the rowid first when `offset` is 1, may be kept.
  bool Takes(const Shape& shape, const Row& row, size_t offset) const {
    if (row.size() != shape.columns.size() + offset) return false;
    for (size_t column = 0; column < shape.columns.size(); ++column) {
      if (!Fits(row[column + offset], shape.columns[column].holds)) return false;
    }
    return shape.accountColumn < 0 || IsKeptAccount(row[static_cast<size_t>(shape.accountColumn) + offset]);
  }

  /// Whether `row`, rowid first, may be kept and follows the row `after`.
  bool IsNext(const Shape& shape, const Row& row, int64_t after) const {
    const auto* rowid = std::get_if<int64_t>(&row.at(0));
    return rowid != nullptr && *rowid > after && Takes(shape, row, 1);
  }

  /// A table without rowids is read in the order of its key up to the first fault, which it gives.
  bool ReadInOrder(const Shape& shape, SaveSalvage::Table& table) const {
    Rows reading{{_db, fmt::format("SELECT {} FROM {}", ColumnList(shape), shape.name)}};
    if (!reading.statement) return false;
    while (reading.Step()) {
      Row row = reading.statement.Take();
      (Takes(shape, row, 0) ? table.rows : table.misfits).push_back(std::move(row));
    }
    return reading.Done();
  }

  /// A table with rowids is read in their order, and past each part of it that does not read: the rows on
  /// a damaged page are lost, those after it are not.
  bool Walk(const Shape& shape, std::vector<Row>& rows) const {
    const std::string select =
        fmt::format("SELECT rowid, {} FROM {} WHERE rowid > ? ORDER BY rowid", ColumnList(shape), shape.name);
    int64_t after = std::numeric_limits<int64_t>::min();
    bool whole = true;
    for (int round = 0; round < kMostRounds; ++round) {
      Rows reading{{_db, select}};
      // A table that is not of this schema has no rows to give it.
      if (!reading.statement) return false;
      reading.statement.Bind(1, after);
      const int64_t start = after;
      bool sound = true;
      while (sound && reading.Step()) {
        Row row = reading.statement.Take();
        // A damaged page may read as rows out of their order, or as rows of noise, whose rowids say nothing.
        sound = IsNext(shape, row, after);
        if (!sound) break;
        after = std::get<int64_t>(row[0]);
        rows.push_back(std::move(row));
      }
      if (sound && reading.Done()) return whole;
      whole = false;
      const auto next = NextReadable(shape, after);
      if (!next) return false;
      // The row found is read next, unless it is the one that failed: then the walk goes past it.
      after = *next - 1 > start ? *next - 1 : *next;
    }
    return false;
  }

  enum class Probe { Fails, End, Row };
  /// Whether the rows from `from` on can be found, and the first of them.
  Probe ProbeFrom(const Shape& shape, int64_t from, int64_t& found) const {
    Statement probe(_db, fmt::format("SELECT rowid, {} FROM {} WHERE rowid >= ? ORDER BY rowid LIMIT 1",
                                     ColumnList(shape), shape.name));
    probe.Bind(1, from);
    const int code = probe.Step();
    if (code == SQLITE_DONE) return Probe::End;
    if (code != SQLITE_ROW) return Probe::Fails;
    const Row row = probe.Take();
    if (!IsNext(shape, row, from - 1)) return Probe::Fails;
    found = std::get<int64_t>(row[0]);
    return Probe::Row;
  }

  /// The first rowid after `after` that can be found: probes ever further on, then back to where the part
  /// that does not read ends.
  std::optional<int64_t> NextReadable(const Shape& shape, int64_t after) const {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    int64_t failed = after;
    int64_t reads = 0;
    int64_t found = 0;
    for (int64_t step = 1;; step *= 2) {
      if (after > kMost - step || step > kMost / 2) return std::nullopt;
      const Probe probe = ProbeFrom(shape, after + step, found);
      if (probe == Probe::End) return std::nullopt;
      if (probe == Probe::Row) {
        reads = after + step;
        break;
      }
      failed = after + step;
    }
    while (reads - failed > 1) {
      const int64_t middle = failed + (reads - failed) / 2;
      int64_t first = 0;
      const Probe probe = ProbeFrom(shape, middle, first);
      if (probe == Probe::Fails) {
        failed = middle;
      } else {
        reads = middle;
        if (probe == Probe::Row) found = first;
      }
    }
    return found;
  }

  /// Of each request's row, how long its id is remembered, from the other index.
  std::map<Value, Value> IndexedMemories() const {
    std::map<Value, Value> memories;
    Rows rows{{_db, "SELECT rowid, memory FROM requests INDEXED BY requests_by_memory"}};
    while (rows.Step()) {
      const Row row = rows.statement.Take();
      memories.emplace(row[0], row[1]);
    }
    return memories;
  }

  sqlite3* _db;
  std::set<std::string> _accounts;
};

void Insert(sqlite3* fresh, const SaveSalvage::Table& table) {
  std::string names;
  std::string marks;
  for (const std::string& column : table.columns) {
    names += fmt::format("{}{}", names.empty() ? "" : ", ", column);
    marks += marks.empty() ? "?" : ", ?";
  }
  // A damaged page may repeat a key; the first row of it is kept.
  Statement insert(fresh, fmt::format("INSERT OR IGNORE INTO {} ({}) VALUES ({})", table.name, names, marks));
  for (const Row& row : table.rows) {
    sqlite3_reset(insert.Get());
    for (size_t column = 0; column < row.size(); ++column) {
      const int index = static_cast<int>(column) + 1;
      std::visit(
          [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
              sqlite3_bind_null(insert.Get(), index);
            } else if constexpr (std::is_same_v<T, int64_t>) {
              sqlite3_bind_int64(insert.Get(), index, value);
            } else if constexpr (std::is_same_v<T, double>) {
              sqlite3_bind_double(insert.Get(), index, value);
            } else {
              sqlite3_bind_text(insert.Get(), index, value.data(), static_cast<int>(value.size()),
                                SQLITE_TRANSIENT);
            }
          },
          row[column]);
    }
    if (const int code = insert.Step(); code != SQLITE_DONE)
      throw std::runtime_error(
          fmt::format("Could not keep a row of {}: {}", table.name, sqlite3_errstr(code)));
  }
}

/// Whether what of a table of accounts or of the player's records reads is enough to go on from: all of it,
/// or all but rows that hold what they should not when some others do.
bool KeepsThePlayer(const Shape& shape, const SaveSalvage::Table& table, bool checks) {
  if (!checks || table.lostRows) return false;
  return table.misfits.empty() || (shape.dropsMisfits && !table.rows.empty());
}
}  // namespace

std::optional<SaveSalvage> SaveSalvage::Read(sqlite3* damaged) {
  try {
    SaveSalvage salvage;
    Reader reader(damaged);
    for (const Shape& shape : kShapes) {
      Table table = reader.Read(shape);
      if (shape.core && !KeepsThePlayer(shape, table, reader.Checks(shape))) return std::nullopt;
      if (table.name == "accounts") reader.KeepAccounts(table);
      if (table.name == "requests") reader.AddIdsOnlyIndexed(table);
      salvage._tables.push_back(std::move(table));
    }
    return salvage;
  } catch (const std::exception&) {
    // Memory for a file of noise, say: then it is no save to rebuild from.
    return std::nullopt;
  }
}

bool SaveSalvage::RecordsHold(sqlite3* save) {
  const Shape& records = PlayerRecords();
  Rows reading{{save, fmt::format("SELECT {} FROM {}", ColumnList(records), records.name)}};
  while (reading.Step()) {
    const Row row = reading.statement.Take();
    for (size_t column = 0; column < records.columns.size(); ++column) {
      if (!Fits(row[column], records.columns[column].holds)) return false;
    }
  }
  // A fault of the file itself is the file check's to find.
  return true;
}

bool SaveSalvage::LeavesOutRecords() const {
  return std::ranges::any_of(_tables, [](const Table& table) {
    return table.name == PlayerRecords().name && !table.misfits.empty();
  });
}

void SaveSalvage::WriteInto(sqlite3* fresh) const {
  for (const Table& table : _tables) Insert(fresh, table);
}

std::string SaveSalvage::Losses() const {
  std::string losses;
  for (const Table& table : _tables) {
    if (table.lostRows || !table.misfits.empty())
      losses += fmt::format("{}{}", losses.empty() ? "" : ", ", table.name);
  }
  return losses.empty() ? "none" : losses;
}

}  // namespace Ostrel
