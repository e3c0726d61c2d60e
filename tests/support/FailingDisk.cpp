#include "support/FailingDisk.h"

#include <sqlite3.h>

#include <cerrno>
#include <string_view>

#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
FailingDisk* active = nullptr;

int DecideActive(const char* call, const char* path) {
  return active ? active->Decide(call, path ? path : "") : 0;
}

int SqliteCode(int error, int ioCode) { return error == ENOSPC ? SQLITE_FULL : ioCode; }

/// A file of SQLite's default system layer, whose writes pass the disk first.
struct GuardedFile {
  sqlite3_file base;
  const char* path;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

GuardedFile* Guarded(sqlite3_file* file) { return reinterpret_cast<GuardedFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Guarded(file)->Real(); }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

/// Whether the write is the header of a frame of the log that commits its transaction: after the log's own
/// header of 32 bytes, each frame opens with 24, whose second word is the size of the file that a commit
/// leaves, and 0 in the frames before it.
bool IsCommit(const char* path, const void* data, int bytes, sqlite3_int64 offset) {
  constexpr int kLogHeaderBytes = 32;
  constexpr int kFrameHeaderBytes = 24;
  if (path == nullptr || !std::string_view(path).ends_with("-wal")) return false;
  if (bytes != kFrameHeaderBytes || offset < kLogHeaderBytes) return false;
  const auto* header = static_cast<const unsigned char*>(data);
  return (header[4] | header[5] | header[6] | header[7]) != 0;
}

int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
  const char* path = Guarded(file)->path;
  if (const int error = DecideActive(IsCommit(path, data, bytes, offset) ? "commit" : "write", path))
    return SqliteCode(error, SQLITE_IOERR_WRITE);
  return Methods(file).xWrite(Real(file), data, bytes, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (DecideActive("truncate", Guarded(file)->path) != 0) return SQLITE_IOERR_TRUNCATE;
  return Methods(file).xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  if (DecideActive("sync", Guarded(file)->path) != 0) return SQLITE_IOERR_FSYNC;
  return Methods(file).xSync(Real(file), flags);
}

// The rest passes straight through.
int Close(sqlite3_file* file) { return Methods(file).xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int bytes, sqlite3_int64 offset) {
  return Methods(file).xRead(Real(file), data, bytes, offset);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Methods(file).xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Methods(file).xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return Methods(file).xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Methods(file).xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Methods(file).xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Methods(file).xShmUnmap(Real(file), remove); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int bytes, void** out) {
  return Methods(file).xFetch(Real(file), offset, bytes, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Methods(file).xUnfetch(Real(file), offset, page);
}

constexpr sqlite3_io_methods kGuardedMethods = {3,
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

sqlite3_vfs* Default(sqlite3_vfs* guarded) { return static_cast<sqlite3_vfs*>(guarded->pAppData); }

int Open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
  GuardedFile* guarded = Guarded(file);
  guarded->path = path;
  const int opened = Default(vfs)->xOpen(Default(vfs), path, guarded->Real(), flags, outFlags);
  guarded->base.pMethods = guarded->Real()->pMethods ? &kGuardedMethods : nullptr;
  return opened;
}

/// Made the default once, for the rest of the process: a connection may outlive the disk that it was
/// opened on, and then its writes pass.
void GuardSqlite() {
  static sqlite3_vfs guarded = [] {
    sqlite3_vfs* usual = sqlite3_vfs_find(nullptr);
    sqlite3_vfs made = *usual;
    made.zName = "failing-disk";
    made.szOsFile = static_cast<int>(sizeof(GuardedFile)) + usual->szOsFile;
    made.pAppData = usual;
    made.xOpen = &Open;
    return made;
  }();
  sqlite3_vfs_register(&guarded, 1);
}

const char* CallName(FileCall call) {
  switch (call) {
    case FileCall::OpenToWrite:
      return "open";
    case FileCall::Write:
      return "write";
    case FileCall::Sync:
      return "sync";
    case FileCall::Rename:
      return "rename";
  }
  return "?";
}
}  // namespace

FailingDisk::FailingDisk() {
  active = this;
  GuardSqlite();
  SetFileFaults(
      [](FileCall call, const std::string& path) { return DecideActive(CallName(call), path.c_str()); });
}

FailingDisk::~FailingDisk() {
  SetFileFaults({});
  active = nullptr;
}

void FailingDisk::Fail(int nth, int error, bool every) {
  _failFrom = _writes.size() + nth;
  _error = error;
  _every = every;
}

int FailingDisk::Decide(const char* call, const std::string& path) {
  _writes.push_back(std::string(call) + " " + path);
  const size_t count = _writes.size();
  return _error != 0 && (count == _failFrom || (_every && count > _failFrom)) ? _error : 0;
}

}  // namespace Ostrel
