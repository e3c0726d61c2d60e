// Damage to a saved game as a failing disk leaves it, for the tests of what the game keeps of it.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace Ostrel {

/// Another program's look at a saved game, which changes nothing in it: the first column of each row.
inline std::vector<std::string> Query(const std::string& path, const std::string& sql) {
  const SQLite::Database db(path, SQLite::OPEN_READONLY);
  SQLite::Statement statement(db, sql);
  std::vector<std::string> rows;
  while (statement.executeStep()) rows.push_back(statement.getColumn(0).getString());
  return rows;
}

/// Overwrites `bytes` bytes of `path` from `offset` on with noise that `seed` chooses.
inline void WriteNoise(const std::string& path, std::streamoff offset, size_t bytes, unsigned seed) {
  std::mt19937 random(seed);
  std::string noise(bytes, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(offset);
  file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

/// Overwrites 3,000 bytes of the `index`th page of the table `table` in the closed save at `path`, from its
/// 500th byte on. Gives false when the table has no such page.
inline bool DamagePage(const std::string& path, const std::string& table, size_t index = 1) {
  constexpr std::streamoff kPageBytes = 4096;
  const auto pages =
      Query(path, fmt::format("SELECT pageno FROM dbstat WHERE name = '{}' ORDER BY pageno", table));
  if (pages.size() <= index) return false;
  WriteNoise(path, (std::stoll(pages[index]) - 1) * kPageBytes + 500, 3000, 40);
  return true;
}

/// Leaves the closed save at `path` as a kill would right after `commits` more commits, each a row of
/// `events` for `user`: in its log, none folded into the file. `beforeKill` runs on the open save last.
inline void CommitAndKill(const std::string& path, const std::string& user, int commits,
                          const std::function<void(SQLite::Database&)>& beforeKill = {}) {
  namespace fs = std::filesystem;
  const std::string running = path + ".running";
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(running + suffix);
  fs::copy_file(path, running);
  SQLite::Database db(running, SQLite::OPEN_READWRITE);
  db.exec("PRAGMA wal_autocheckpoint = 0");
  for (int commit = 0; commit < commits; ++commit) {
    SQLite::Statement insert(db, "INSERT INTO events VALUES (?, ?)");
    insert.bind(1, user);
    insert.bind(2, fmt::format(R"({{"late": {}}})", commit));
    insert.exec();
  }
  if (beforeKill) beforeKill(db);
  fs::copy_file(running, path, fs::copy_options::overwrite_existing);
  fs::copy_file(running + "-wal", path + "-wal", fs::copy_options::overwrite_existing);
}

}  // namespace Ostrel
