// Keeps what a power cut at any moment of a run would leave of a folder: each file as its last sync left it.
//
// A cut loses every write that no sync has reached yet. So between two syncs a cut leaves the same, and the
// moments worth trying are those just before each sync, and the end. It watches the syncs of SQLite and of
// the file layer alike, as a `TestDisk`. A sync also makes the file's name
// lasting, as the usual file systems do; a folder's sync makes its renames and new names lasting.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "support/TestDisk.h"

namespace Ostrel {

class PowerCut : TestDisk {
 public:
  /// Watches every file under `folder`, each taken to be on the disk as it is now. One test disk at a time,
  /// and the databases must be closed before it ends.
  explicit PowerCut(std::string folder);
  PowerCut(const PowerCut&) = delete;
  ~PowerCut() override;

  /// The moment before the next sync. 0 is before the first; after the last sync, `Moments()` is the end.
  size_t Moments() const;
  /// Writes into the empty `folder` what a cut at `moment` would have left of the watched one.
  void Leave(size_t moment, const std::string& folder) const;
  /// The sync that ends `moment`, to tell it in a failure.
  std::string SyncAfter(size_t moment) const;

  /// Until `LetSyncsGo`, a sync of the file named `name` that the preferences make in the background waits,
  /// as on a slow disk: one made on this thread or on the disk worker, for a caller that waits for it, goes
  /// through. It must be let go before whatever waits for that thread, such as the game's quit.
  void HoldSyncsOf(std::string name);
  /// Until `LetSyncsGo`, every sync on the disk worker waits, as on a slow disk, with whatever the worker was
  /// sent after it.
  void HoldTheDiskWorker();
  void LetSyncsGo();

  int Before(DiskCall call, const std::string& path) override;

 private:
  void BeforeSync(const std::string& path);
  void Removed(const std::string& path);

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
  std::thread::id _thread = std::this_thread::get_id();
  std::condition_variable _letGo;
  /// The name of the file whose background syncs wait, or empty.
  std::string _holding;
  bool _holdingTheWorker = false;
};

}  // namespace Ostrel
