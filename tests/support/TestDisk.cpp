/*
 * Puts one `TestDisk` in the way of the file calls of both SQLite and the file layer, so that it
 * can note them or make them fail. `Start` registers a wrapping SQLite VFS as the default and
 * hooks the file layer; both routes end in the virtual `Before` of the `active` disk. A result of
 * 0 lets a call through, and in the SQLite wrapper another value becomes an SQLite error code.
 * `DiskCallLog` and `MainThreadSyncs` are disks that only observe.
 */
#include "support/TestDisk.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/base/Errors.h"

namespace Ostrel {

namespace {

// Atomic because calls come from more than one thread. Null while no disk watches, and then every
// SQLite call goes through.
std::atomic<TestDisk*> active = nullptr;

int Decide(DiskCall call, const char* path) {
  TestDisk* disk = active.load();
  return disk ? disk->Before(call, path ? path : "") : 0;
}

/// SQLite gives a file the room that `szOsFile` asks for: this, and the usual file after it.
struct WrappedFile {
  // Must stay the first member: SQLite holds a pointer to it, which `Wrapped` casts back to the
  // whole struct.
  sqlite3_file base;
  /// Lives as long as the file is open; none for a temporary file.
  const char* path;
  sqlite3_file* Usual() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

WrappedFile* Wrapped(sqlite3_file* file) { return reinterpret_cast<WrappedFile*>(file); }
sqlite3_file* Usual(sqlite3_file* file) { return Wrapped(file)->Usual(); }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Usual(file)->pMethods; }

/// Whether the write is the header of a frame of the log that commits its transaction: after the log's own
/// header of 32 bytes, each frame opens with 24, whose second word is the size of the file that a commit
/// leaves, and 0 in the frames before it.
bool IsCommit(const char* path, const void* data, int bytes, sqlite3_int64 offset) {
  constexpr int kLogHeaderBytes = 32;
  constexpr int kFrameHeaderBytes = 24;
  if (path == nullptr || !std::string_view(path).ends_with("-wal")) return false;
  // The log's own header starts at 0 and is ruled out by its offset, and a page's data by its
  // size. With pages of 4096 bytes, the frame headers are at 32, 4152 and so on.
  if (bytes != kFrameHeaderBytes || offset < kLogHeaderBytes) return false;
  const auto* header = static_cast<const unsigned char*>(data);
  // Only zero or not matters, so the byte order does not: 0,0,0,5 is a commit that leaves five
  // pages, and 0,0,0,0 a frame before the last.
  return (header[4] | header[5] | header[6] | header[7]) != 0;
}

int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
  const char* path = Wrapped(file)->path;
  // A full file system is what SQLite calls full; any other failure of a write is an I/O error.
  if (const int error =
          Decide(IsCommit(path, data, bytes, offset) ? DiskCall::Commit : DiskCall::Write, path))
    return error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  // Reached only when `Decide` gave 0, so a refused write leaves the file as it was.
  return Methods(file).xWrite(Usual(file), data, bytes, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (Decide(DiskCall::Truncate, Wrapped(file)->path) != 0) return SQLITE_IOERR_TRUNCATE;
  return Methods(file).xTruncate(Usual(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  if (Decide(DiskCall::Sync, Wrapped(file)->path) != 0) return SQLITE_IOERR_FSYNC;
  return Methods(file).xSync(Usual(file), flags);
}

// The rest passes straight through.
int Close(sqlite3_file* file) { return Methods(file).xClose(Usual(file)); }
int Read(sqlite3_file* file, void* data, int bytes, sqlite3_int64 offset) {
  return Methods(file).xRead(Usual(file), data, bytes, offset);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Usual(file), size); }
int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Usual(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Usual(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Methods(file).xCheckReservedLock(Usual(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Methods(file).xFileControl(Usual(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Usual(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Usual(file)); }
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return Methods(file).xShmMap(Usual(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Methods(file).xShmLock(Usual(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Methods(file).xShmBarrier(Usual(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Methods(file).xShmUnmap(Usual(file), remove); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int bytes, void** out) {
  return Methods(file).xFetch(Usual(file), offset, bytes, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Methods(file).xUnfetch(Usual(file), offset, page);
}

// Version 3 of the method table promises SQLite the shared memory and fetch methods, so the usual
// file must have them too. The entries follow the field order of `sqlite3_io_methods`.
constexpr sqlite3_io_methods kWrappedMethods = {3,
                                                &Close,
                                                &Read,
                                                &Write,
                                                &Truncate,
                                                &Sync,
                                                &FileSize,
                                                &Lock,
                                                &Unlock,
                                                &CheckReservedLock,
                                                &FileControl,
                                                &SectorSize,
                                                &DeviceCharacteristics,
                                                &ShmMap,
                                                &ShmLock,
                                                &ShmBarrier,
                                                &ShmUnmap,
                                                &Fetch,
                                                &Unfetch};

sqlite3_vfs* UsualVfs(sqlite3_vfs* wrapping) { return static_cast<sqlite3_vfs*>(wrapping->pAppData); }

int Open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
  WrappedFile* wrapped = Wrapped(file);
  wrapped->path = path;
  // The usual VFS is passed to its own method, since in the wrapping one `pAppData` holds
  // something else: the pointer to the usual VFS.
  const int opened = UsualVfs(vfs)->xOpen(UsualVfs(vfs), path, wrapped->Usual(), flags, outFlags);
  // SQLite calls `xClose` even after a failed open if `pMethods` is set. Following the usual file
  // here means that it is closed exactly when it asks to be.
  wrapped->base.pMethods = wrapped->Usual()->pMethods ? &kWrappedMethods : nullptr;
  return opened;
}

int Delete(sqlite3_vfs* vfs, const char* path, int syncFolder) {
  if (Decide(DiskCall::Remove, path) != 0) return SQLITE_IOERR_DELETE;
  return UsualVfs(vfs)->xDelete(UsualVfs(vfs), path, syncFolder);
}

void WrapSqlite() {
  // Made only once, because a later search for the default VFS would find this wrapper itself. It
  // stays registered after `Stop`, passing calls through. A database opened before the first
  // `Start` keeps the usual VFS, and its calls are not seen.
  static sqlite3_vfs wrapping = [] {
    sqlite3_vfs* usual = sqlite3_vfs_find(nullptr);
    sqlite3_vfs made = *usual;
    made.zName = "test-disk";
    // SQLite allocates this much for each open file, and `Usual()` points into the second part.
    made.szOsFile = static_cast<int>(sizeof(WrappedFile)) + usual->szOsFile;
    made.pAppData = usual;
    made.xOpen = &Open;
    made.xDelete = &Delete;
    return made;
  }();
  sqlite3_vfs_register(&wrapping, /*makeDflt=*/1);
}

}  // namespace

const char* DiskCallName(DiskCall call) {
  // In the order of the values of `DiskCall`, which index it; a value past the end makes `at`
  // throw.
  static constexpr std::array kNames = {"open", "write",  "sync",     "rename",
                                        "link", "commit", "truncate", "remove"};
  return kNames.at(static_cast<size_t>(call));
}

TestDisk::~TestDisk() { Stop(); }

// Calls may reach `Before` as soon as this sets `active`, so a derived class calls it once its
// members are ready. When another disk is active it throws and leaves that one watching.
void TestDisk::Start() {
  WrapSqlite();
  TestDisk* none = nullptr;
  if (!active.compare_exchange_strong(none, this)) throw InvalidOperationError("One test disk at a time.");
  WatchFileCalls(this);
}

// Does nothing unless this disk is the active one. So it can be called twice, by a derived
// destructor and then by the base's, and a disk whose `Start` threw does not end the watch of
// another.
void TestDisk::Stop() {
  TestDisk* self = this;
  if (!active.compare_exchange_strong(self, nullptr)) return;
  WatchFileCalls(nullptr);
}

int TestDisk::Before(FileCall call, const std::string& path) {
  switch (call) {
    case FileCall::OpenToWrite:
      return Before(DiskCall::OpenToWrite, path);
    case FileCall::Write:
      return Before(DiskCall::Write, path);
    case FileCall::Sync:
      return Before(DiskCall::Sync, path);
    case FileCall::Rename:
      return Before(DiskCall::Rename, path);
    case FileCall::Link:
      return Before(DiskCall::Link, path);
    case FileCall::Remove:
      return Before(DiskCall::Remove, path);
  }
  return 0;
}

// The added slash keeps out neighbours such as "/t/ab" for "/t/a", and leaves names relative: a
// sync of "/t/a/x" is logged as "sync x". Paths are compared as text, so they must be spelled like
// the folder.
DiskCallLog::DiskCallLog(std::string folder) : _folder(std::move(folder) + "/") { Start(); }

std::vector<std::string> DiskCallLog::Calls() const {
  const std::lock_guard lock(_mutex);
  return _calls;
}

int DiskCallLog::Before(DiskCall call, const std::string& path) {
  if (!path.starts_with(_folder)) return 0;
  const std::lock_guard lock(_mutex);
  _calls.push_back(std::string(DiskCallName(call)) + " " + path.substr(_folder.size()));
  return 0;
}

void MainThreadSyncs::Arm() {
  _onMainThread.clear();
  _all = 0;
  // Set last, so that counting starts from empty totals.
  _armed = true;
}

MainThreadSyncs::Counted MainThreadSyncs::Disarm() {
  _armed = false;
  // Hands over the totals and leaves both empty.
  return {std::exchange(_onMainThread, {}), _all.exchange(0)};
}

int MainThreadSyncs::Before(DiskCall call, const std::string& path) {
  if (call != DiskCall::Sync || !_armed) return 0;
  ++_all;
  // Syncs on other threads only add to the total; the list is changed without a lock, so `Arm` and
  // `Disarm` belong on the `_main` thread too.
  if (std::this_thread::get_id() == _main) _onMainThread.push_back(path);
  return 0;
}

}  // namespace Ostrel
