// The file operations that the platform layers share. Failures throw `Error`.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Errors.h"

namespace Ostrel {

/// The system refused to open, read, write or rename one of the game's files: the disk is full or failing, or
/// the modes of the file or its folder stand in the way. The player can mend it, and the same step may then
/// go through.
class FileError : public Error {
 public:
  FileError(const std::string& message, std::string path) : Error(message), _path(std::move(path)) {}
  /// The file or folder that was refused.
  const std::string& Path() const { return _path; }
  /// The folder that holds it, where the player would mend the cause.
  std::string Folder() const;

 private:
  std::string _path;
};

/// A link stands where the game keeps a file or folder of its own.
struct LinkError : FileError {
  using FileError::FileError;
};

/// The calls of the file layer that change what the disk holds. A `Link` gives a file a second name.
enum class FileCall { OpenToWrite, Write, Sync, Rename, Link, Remove };

/// Told of each call of the file layer that changes the disk, just before it is made and from whichever
/// thread makes it: a test stands here to fail chosen calls as a failing disk would, or to keep what a power
/// cut would leave. Nothing is told in the game.
class IFileCalls {
 public:
  virtual ~IFileCalls() = default;
  /// The `errno` to fail the call with, or 0 to let it go through.
  virtual int Before(FileCall call, const std::string& path) = 0;
};

/// Tells `calls` of every call from now on; none lets every call go through untold.
void WatchFileCalls(IFileCalls* calls);

/// An open file or folder that is closed with its owner. When it may be created, it is for the user's eyes
/// only. A link is refused with a `LinkError`: the data folder's own path is resolved at the start, so only a
/// link inside it can meet this.
class FileDescriptor {
 public:
  /// `flags` are those of open(2).
  FileDescriptor(const std::string& path, int flags);
  FileDescriptor(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return _descriptor; }
  void Write(std::string_view bytes) const;
  /// Overwrites bytes from `offset` on. Where the file holds them already, that takes no more of the disk, so
  /// it goes through on a disk that is full.
  void WriteAt(size_t offset, std::string_view bytes) const;
  /// Blocks until what was written would survive a power cut.
  void Sync() const;
  /// `Sync`, which tells its failure by false.
  bool TrySync() const;
  /// As `Sync`, for the file's contents and the size that reads them.
  void SyncData() const;

 private:
  std::string _path;
  int _descriptor;
};

/// Keeps other users of a folder out while it lives. The system lets go of it when the process dies.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws `InvalidOperationError` when somebody else holds it.
  explicit FolderLock(const std::string& folder);

 private:
  FileDescriptor _folder;
};

namespace Files {

/// Where the platform wants the game to keep the user's data. A base folder for data given as an empty or a
/// relative path is passed over.
std::string UserDataFolder();

/// The real path of the data folder, absolute, without links and without a trailing separator, to be taken
/// once at the start. The folder and those above it may be links, as to another disk, also to a folder that
/// is not made yet, but nothing that the game keeps inside it may be.
std::string RealDataFolder(const std::string& folder);

/// Creates `folder` and its parents, for the user's eyes only, and returns it. Refuses `folder` itself when
/// it is a link.
std::string CreateFolder(const std::string& folder);

/// Creates `folder` as `CreateFolder` does, and takes others' modes from one that an older version made.
std::string CreatePrivateFolder(const std::string& folder);

/// Creates an empty file for the user's eyes only, or makes the one there private, for a library that would
/// make it for anybody's.
void CreatePrivateFile(const std::string& path);

/// Whether the user and the file system let `path` be written, or let it be created where there is none yet.
bool WritableOrAbsent(const std::string& path);

/// None when there is no such file. Throws for a link.
std::optional<std::string> TryRead(const std::string& path);

/// Whenever the process or the power dies, the file holds either its old contents or the new. Waits for the
/// disk, so it is not for every frame.
void WriteAtomically(const std::string& path, std::string_view contents);

/// `WriteAtomically` in two halves, for a caller that appends to the new contents while they reach the disk.
/// The first waits for nothing: it writes `contents` to a draft beside `path`, and gives it open to append
/// to. A draft that could not be written whole is removed, since on a full disk it would take what room is
/// left.
std::unique_ptr<FileDescriptor> WriteDraft(const std::string& path, std::string_view contents);
/// The second waits for the disk: the draft's sync, then its move into the place of `path`. A draft that
/// cannot be synced is removed as well.
void PlaceDraft(const FileDescriptor& draft, const std::string& path);

/// Renames `from` to `to`, replacing what was there, without waiting for the disk.
void Rename(const std::string& from, const std::string& to);

/// Renames a finished `draft` to `path`, replacing what was there, and waits until the rename is on the disk.
void MoveIntoPlace(const std::string& draft, const std::string& path);

/// Removes the file, when it is there.
void Remove(const std::string& path);
/// `Remove`, which tells its failure by false: for what a failure leaves behind, and a wipe that does its
/// best.
bool TryRemove(const std::string& path);

/// Copies `from` whole to `to`, for the user's eyes only, and waits until the copy is in its place on the
/// disk. Until then `to` holds what it held.
void CopyWhole(const std::string& from, const std::string& to);

/// The first of "<path>.damaged", "<path>.damaged2" and so on that is free, so that no copy replaces another.
std::string FreeAsideName(const std::string& path);

/// Renames a file that cannot be understood to a free aside name, where the user can still examine it, and
/// gives that name.
std::string SetAside(const std::string& path);

/// Renames `path` to `aside`, a name that `FreeAsideName` gave, and with it each file beside it whose name is
/// its own and one of the `besides`; the file itself goes last. Each is made private, as it was the user's
/// data.
void SetAsideAs(const std::string& path, const std::string& aside, std::span<const char* const> besides = {});

/// Keeps a copy of a file that is damaged in part under a free aside name, and gives that name. The file
/// itself stays, for what can still be read of it, and must be replaced as a whole, by `WriteAtomically`: the
/// copy may share the file's data on the disk until then, which costs no room however large it is.
std::string KeepAside(const std::string& path);

}  // namespace Files
}  // namespace Ostrel
