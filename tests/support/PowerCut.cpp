#include "support/PowerCut.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Errors.h"

namespace Ostrel {

namespace {

namespace fs = std::filesystem;

PowerCut* watching = nullptr;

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

// SQLite's file system, which hands each call to the usual one and tells of every sync and removal first.

/// SQLite gives a file the room that `szOsFile` asks for: this, and the usual file after it.
struct WatchedFile {
  sqlite3_file base;
  /// Lives as long as the file is open.
  const char* path;

  sqlite3_file* Usual() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Usual(sqlite3_file* file) { return reinterpret_cast<WatchedFile*>(file)->Usual(); }
const sqlite3_io_methods& UsualMethods(sqlite3_file* file) { return *Usual(file)->pMethods; }

int Sync(sqlite3_file* file, int flags) {
  const char* path = reinterpret_cast<WatchedFile*>(file)->path;
  if (watching && path) watching->BeforeSync(path);
  return UsualMethods(file).xSync(Usual(file), flags);
}

constexpr sqlite3_io_methods kWatchedMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return UsualMethods(file).xClose(Usual(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int count,
                sqlite3_int64 offset) { return UsualMethods(file).xRead(Usual(file), bytes, count, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
          return UsualMethods(file).xWrite(Usual(file), bytes, count, offset);
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return UsualMethods(file).xTruncate(Usual(file), size); },
    .xSync = Sync,
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return UsualMethods(file).xFileSize(Usual(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return UsualMethods(file).xLock(Usual(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return UsualMethods(file).xUnlock(Usual(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return UsualMethods(file).xCheckReservedLock(Usual(file), held); },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          return UsualMethods(file).xFileControl(Usual(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return UsualMethods(file).xSectorSize(Usual(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return UsualMethods(file).xDeviceCharacteristics(Usual(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
          return UsualMethods(file).xShmMap(Usual(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return UsualMethods(file).xShmLock(Usual(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { UsualMethods(file).xShmBarrier(Usual(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int remove) { return UsualMethods(file).xShmUnmap(Usual(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int count,
                 void** pages) { return UsualMethods(file).xFetch(Usual(file), offset, count, pages); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* pages) { return UsualMethods(file).xUnfetch(Usual(file), offset, pages); },
};

sqlite3_vfs* UsualVfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int Open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* openedFlags) {
  auto* watched = reinterpret_cast<WatchedFile*>(file);
  watched->path = path;
  const int result = UsualVfs(vfs)->xOpen(UsualVfs(vfs), path, watched->Usual(), flags, openedFlags);
  file->pMethods = watched->Usual()->pMethods ? &kWatchedMethods : nullptr;
  return result;
}

int Delete(sqlite3_vfs* vfs, const char* path, int syncFolder) {
  if (watching) watching->Removed(path);
  return UsualVfs(vfs)->xDelete(UsualVfs(vfs), path, syncFolder);
}

/// Made once the usual file system is known.
sqlite3_vfs MakeWatchedVfs(sqlite3_vfs* usual) {
  sqlite3_vfs vfs{};
  vfs.iVersion = 3;
  vfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + usual->szOsFile;
  vfs.mxPathname = usual->mxPathname;
  vfs.zName = "power-cut";
  vfs.pAppData = usual;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = [](sqlite3_vfs* vfs, const char* path, int flags, int* result) {
    return UsualVfs(vfs)->xAccess(UsualVfs(vfs), path, flags, result);
  };
  vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* path, int size, char* full) {
    return UsualVfs(vfs)->xFullPathname(UsualVfs(vfs), path, size, full);
  };
  vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* path) {
    return UsualVfs(vfs)->xDlOpen(UsualVfs(vfs), path);
  };
  vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* message) {
    UsualVfs(vfs)->xDlError(UsualVfs(vfs), size, message);
  };
  vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
    return UsualVfs(vfs)->xDlSym(UsualVfs(vfs), library, symbol);
  };
  vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) { UsualVfs(vfs)->xDlClose(UsualVfs(vfs), library); };
  vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* bytes) {
    return UsualVfs(vfs)->xRandomness(UsualVfs(vfs), size, bytes);
  };
  vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
    return UsualVfs(vfs)->xSleep(UsualVfs(vfs), microseconds);
  };
  vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* now) {
    return UsualVfs(vfs)->xCurrentTime(UsualVfs(vfs), now);
  };
  vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* message) {
    return UsualVfs(vfs)->xGetLastError(UsualVfs(vfs), size, message);
  };
  vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
    return UsualVfs(vfs)->xCurrentTimeInt64(UsualVfs(vfs), now);
  };
  vfs.xSetSystemCall = [](sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
    return UsualVfs(vfs)->xSetSystemCall(UsualVfs(vfs), name, call);
  };
  vfs.xGetSystemCall = [](sqlite3_vfs* vfs, const char* name) {
    return UsualVfs(vfs)->xGetSystemCall(UsualVfs(vfs), name);
  };
  vfs.xNextSystemCall = [](sqlite3_vfs* vfs, const char* name) {
    return UsualVfs(vfs)->xNextSystemCall(UsualVfs(vfs), name);
  };
  return vfs;
}

sqlite3_vfs& WatchedVfs() {
  static sqlite3_vfs vfs = MakeWatchedVfs(sqlite3_vfs_find(nullptr));
  return vfs;
}

}  // namespace

PowerCut::PowerCut(std::string folder) : _folder(fs::absolute(folder).lexically_normal().string()) {
  if (watching) throw InvalidOperationError("One power cut at a time.");
  for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    const std::string path = entry.path().string();
    _atStart.names[path] = InodeOf(path);
    _atStart.contents[InodeOf(path)] = ReadWhole(path);
  }
  watching = this;
  Files::WatchSyncs(this);
  sqlite3_vfs_register(&WatchedVfs(), /*makeDflt=*/1);
}

PowerCut::~PowerCut() {
  sqlite3_vfs* usual = UsualVfs(&WatchedVfs());
  sqlite3_vfs_unregister(&WatchedVfs());
  sqlite3_vfs_register(usual, /*makeDflt=*/1);
  Files::WatchSyncs(nullptr);
  watching = nullptr;
}

bool PowerCut::Watches(const std::string& path) const { return path.starts_with(_folder + "/"); }

void PowerCut::BeforeSync(const std::string& given) {
  const std::string path = fs::absolute(given).lexically_normal().string();
  if (!Watches(path) && path != _folder) return;
  Change change;
  if (fs::is_directory(path)) {
    FolderSync sync{path, {}};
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
