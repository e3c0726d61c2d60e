// The file operations that the platform layers share. Failures throw `Error`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// An open file that is closed with its owner. When it may be created, it is for the user's eyes only. A link
/// is refused, unless it leads to a folder opened as one (`O_DIRECTORY`).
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

/// Where the platform wants the game to keep the user's data.
std::string UserDataFolder();

/// Creates `folder` and its parents, for the user's eyes only, and returns it.
std::string CreateFolder(const std::string& folder);

/// Creates `folder` as `CreateFolder` does, and takes others' modes from one that an older version made.
std::string CreatePrivateFolder(const std::string& folder);

/// Creates an empty file for the user's eyes only, or makes the one there private, for a library that would
/// make it for anybody's.
void CreatePrivateFile(const std::string& path);

/// None when there is no such file. Throws for a link.
std::optional<std::string> TryRead(const std::string& path);

/// Whenever the process or the power dies, the file holds either its old contents or the new. Waits for the
/// disk, so it is not for every frame.
void WriteAtomically(const std::string& path, std::string_view contents);

/// Renames a finished `draft` to `path`, replacing what was there, and waits until the rename is on the disk.
void MoveIntoPlace(const std::string& draft, const std::string& path);

/// The first of "<path>.damaged", "<path>.damaged2" and so on that is free, so that no copy replaces another.
std::string FreeAsideName(const std::string& path);

/// Renames a file that cannot be understood to a free aside name, where the user can still examine it, and
/// gives that name.
std::string SetAside(const std::string& path);

/// Keeps a copy of a file that is damaged in part under a free aside name, and gives that name. The file
/// itself stays, for what can still be read of it.
std::string KeepAside(const std::string& path, std::string_view contents);

}  // namespace Files
}  // namespace Ostrel
