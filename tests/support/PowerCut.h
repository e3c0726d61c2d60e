// Keeps what a power cut at any moment of a run would leave of a folder: each file as its last sync left it.
//
// A cut loses every write that no sync has reached yet. So between two syncs a cut leaves the same, and the
// moments worth trying are those just before each sync, and the end. SQLite's files are watched through a
// file system of SQLite's own (a VFS) that this makes the default while it lives, as SQLite's own crash tests
// do; the game's other files through the syncs of `FileDescriptor`. A sync also makes the file's name
// lasting, as the usual file systems do; a folder's sync makes its renames and new names lasting.
#pragma once

#include <sys/types.h>

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/Files.h"

namespace Ostrel {

class PowerCut : ISyncWatch {
 public:
  /// Watches every file under `folder`, each taken to be on the disk as it is now. One at a time, and only
  /// databases opened while it lives are watched, which must be closed before it ends.
  explicit PowerCut(std::string folder);
  PowerCut(const PowerCut&) = delete;
  ~PowerCut() override;

  /// The moment before the next sync. 0 is before the first; after the last sync, `Moments()` is the end.
  size_t Moments() const;
  /// Writes into the empty `folder` what a cut at `moment` would have left of the watched one.
  void Leave(size_t moment, const std::string& folder) const;
  /// The sync that ends `moment`, to tell it in a failure.
  std::string SyncAfter(size_t moment) const;

  /// Called by the file system of SQLite.
  void BeforeSync(const std::string& path) override;
  void Removed(const std::string& path);

 private:
  struct FileSync {
    std::string path;
    ino_t inode;
    std::string contents;
  };
  struct FolderSync {
    std::string folder;
    std::map<std::string, ino_t> entries;
  };
  struct Removal {
    std::string path;
  };
  using Change = std::variant<FileSync, FolderSync, Removal>;

  /// The names of files that would last, and the contents of each file, by inode.
  struct Disk {
    std::map<std::string, ino_t> names;
    std::map<ino_t, std::string> contents;
    void Apply(const Change& change);
  };

  bool Watches(const std::string& path) const;

  std::string _folder;
  Disk _atStart;
  mutable std::mutex _mutex;
  std::vector<Change> _changes;
};

}  // namespace Ostrel
