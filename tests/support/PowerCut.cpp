/*
 * Records, in order, the changes that syncs and removals make lasting in a folder, and rebuilds
 * from them what the folder would hold at a chosen moment. The constructor takes a snapshot,
 * `Before` adds to `_changes`, and `Leave` replays the start of that list onto a copy of the
 * snapshot. Names and contents are kept apart and joined by inode, so a renamed file keeps the
 * contents of its last sync. `Before` can also hold back syncs on other threads until
 * `LetSyncsGo`.
 */
#include "support/PowerCut.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/DiskWorker.h"

namespace Ostrel {

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

ino_t InodeOf(const std::string& path) {
  struct stat status{};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

PowerCut::PowerCut(std::string folder) : _folder(fs::absolute(folder).lexically_normal().string()) {
  for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    const std::string path = entry.path().string();
    _atStart.names[path] = InodeOf(path);
    _atStart.contents[InodeOf(path)] = ReadWhole(path);
  }
  // Comes last, since from here on other threads may call `Before`, which needs the finished
  // members.
  Start();
}

PowerCut::~PowerCut() {
  // Threads held in `Before` wait on this object's mutex and condition, so they are woken before
  // it goes.
  LetSyncsGo();
  Stop();
}

void PowerCut::HoldSyncsOf(std::string name) {
  const std::lock_guard lock(_mutex);
  _holding = std::move(name);
}

void PowerCut::HoldTheDiskWorker() {
  const std::lock_guard lock(_mutex);
  _holdingTheWorker = true;
}

void PowerCut::LetSyncsGo() {
  {
    const std::lock_guard lock(_mutex);
    _holding.clear();
    _holdingTheWorker = false;
  }
  _letGo.notify_all();
}

int PowerCut::Before(DiskCall call, const std::string& path) {
  if (call == DiskCall::Sync && std::this_thread::get_id() != _thread) {
    const std::string name = fs::path(path).filename().string();
    const bool onWorker = DiskWorker::OnWorker();
    std::unique_lock lock(_mutex);
    // The disk worker heeds only its own flag: after `HoldSyncsOf("a")`, a sync of "a" on the
    // worker still goes through, while one on another background thread waits. The lock ends with
    // this block because `BeforeSync` takes the same mutex again.
    _letGo.wait(lock, [&] { return onWorker ? !_holdingTheWorker : _holding.empty() || _holding != name; });
  }
  if (call == DiskCall::Sync) BeforeSync(path);
  if (call == DiskCall::Remove) Removed(path);
  return 0;
}

bool PowerCut::Watches(const std::string& path) const { return path.starts_with(_folder + "/"); }

void PowerCut::BeforeSync(const std::string& given) {
  const std::string path = fs::absolute(given).lexically_normal().string();
  // `Watches` needs the slash, so that "/t/ab/x" is not taken for a file of "/t/a"; the folder
  // itself therefore needs a test of its own.
  if (!Watches(path) && path != _folder) return;
  Change change;
  if (fs::is_directory(path)) {
    FolderSync sync{path, {}};
    // Lists direct entries only: the names in a subfolder last through that subfolder's own sync.
    for (const auto& entry : fs::directory_iterator(path)) {
      if (entry.is_regular_file() && !entry.is_symlink())
        sync.entries[entry.path().string()] = InodeOf(entry.path().string());
    }
    change = std::move(sync);
  } else {
    change = FileSync{path, InodeOf(path), ReadWhole(path)};
  }
  const std::lock_guard lock(_mutex);
  _changes.push_back(std::move(change));
}

void PowerCut::Removed(const std::string& given) {
  const std::string path = fs::absolute(given).lexically_normal().string();
  if (!Watches(path)) return;
  const std::lock_guard lock(_mutex);
  _changes.push_back(Removal{path});
}

// Say inode 7 is synced as "a.tmp", renamed to "a", and then the folder is synced. The first
// change gives a.tmp=7 with its contents; the second drops every name directly in the folder and
// adds a=7, which finds the same contents. A removal drops just the name and counts as lasting at
// once, without a folder's sync.
void PowerCut::Disk::Apply(const Change& change) {
  if (const auto* sync = std::get_if<FileSync>(&change)) {
    names[sync->path] = sync->inode;
    contents[sync->inode] = sync->contents;
  } else if (const auto* sync = std::get_if<FolderSync>(&change)) {
    std::erase_if(names,
                  [&](const auto& name) { return fs::path(name.first).parent_path() == sync->folder; });
    names.insert(sync->entries.begin(), sync->entries.end());
  } else {
    names.erase(std::get<Removal>(change).path);
  }
}

size_t PowerCut::Moments() const {
  const std::lock_guard lock(_mutex);
  return _changes.size();
}

void PowerCut::Leave(size_t moment, const std::string& folder) const {
  Disk disk = _atStart;
  {
    const std::lock_guard lock(_mutex);
    // Change number `moment` is the one about to happen, so it is left out: 0 leaves the snapshot,
    // and 2 applies changes 0 and 1. A moment past the end leaves the same as the end.
    for (size_t change = 0; change < moment && change < _changes.size(); ++change)
      disk.Apply(_changes[change]);
  }
  for (const auto& [path, inode] : disk.names) {
    const fs::path target = fs::path(folder) / fs::path(path).lexically_relative(_folder);
    fs::create_directories(target.parent_path());
    // A name that a folder's sync kept, of a file never synced itself, holds nothing.
    const auto contents = disk.contents.find(inode);
    std::ofstream(target, std::ios::binary) << (contents == disk.contents.end() ? "" : contents->second);
  }
}

std::string PowerCut::SyncAfter(size_t moment) const {
  const std::lock_guard lock(_mutex);
  if (moment >= _changes.size()) return "the end";
  return std::visit(
      [&](const auto& change) {
        using Kind = std::decay_t<decltype(change)>;
        const char* what = std::is_same_v<Kind, FileSync>     ? "the sync of "
                           : std::is_same_v<Kind, FolderSync> ? "the sync of the folder "
                                                              : "the removal of ";
        if constexpr (std::is_same_v<Kind, FolderSync>) {
          return what + fs::path(change.folder).lexically_relative(_folder).string();
        } else {
          return what + fs::path(change.path).lexically_relative(_folder).string();
        }
      },
      _changes[moment]);
}

}  // namespace Ostrel
