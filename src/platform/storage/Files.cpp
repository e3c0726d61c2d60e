#include "platform/storage/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace Ostrel {

namespace {
/// The journal of the preferences syncs on a thread of its own.
std::atomic<IFileCalls*> watching = nullptr;

/// Whether a test has the call fail; then `errno` tells how, as after the call itself.
bool Fails(FileCall call, const std::string& path) {
  IFileCalls* calls = watching.load();
  const int error = calls ? calls->Before(call, path) : 0;
  if (error != 0) errno = error;
  return error != 0;
}

[[noreturn]] void ThrowLastError(std::string_view action, const std::string& path) {
  throw FileError(fmt::format("Could not {} {}: {}", action, path, std::generic_category().message(errno)),
                  path);
}

/// A link in the data folder could make the game write, or make private, a file anywhere the user may.
[[noreturn]] void ThrowOpenError(const std::string& path) {
  if (errno == ELOOP)
    throw LinkError(
        fmt::format("Could not open {}: it is a link, and the game opens only files of its own there.", path),
        path);
  ThrowLastError("open", path);
}

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersModes = S_IRWXG | S_IRWXO;
constexpr size_t kReadChunkBytes = size_t{64} * 1024;

/// Whether opening with these open(2) `flags` may change the file.
bool OpensToWrite(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0; }

int Open(const std::string& path, int flags) {
  if (OpensToWrite(flags) && Fails(FileCall::OpenToWrite, path)) return -1;
  return open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, kPrivateFile);
}

/// Where `WriteAtomically` writes the new contents before they take the place of the old.
std::string DraftOf(const std::string& path) { return path + ".new"; }

/// A rename lives in the folder, so until the folder reaches the disk a power cut can undo it.
void SyncFolderOf(const std::string& path) {
  const auto folder = std::filesystem::path(path).parent_path();
  FileDescriptor(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY).Sync();
}
}  // namespace

std::string FileError::Folder() const { return std::filesystem::path(_path).parent_path().string(); }

void WatchFileCalls(IFileCalls* calls) { watching = calls; }

FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _path(path), _descriptor(Open(path, flags)) {
  if (_descriptor < 0) ThrowOpenError(path);
  // A file that an older version made for anybody's eyes becomes private too, but what the user set for
  // themselves, such as a write protection, stays. One that belongs to somebody else stays as it is.
  struct stat status{};
  if ((flags & O_CREAT) != 0 && fstat(_descriptor, &status) == 0 && (status.st_mode & kOthersModes) != 0)
    fchmod(_descriptor, status.st_mode & kPrivateFile);
}

FileDescriptor::~FileDescriptor() { close(_descriptor); }

void FileDescriptor::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written =
        Fails(FileCall::Write, _path) ? -1 : write(_descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) ThrowLastError("write", _path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void FileDescriptor::WriteAt(size_t offset, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = Fails(FileCall::Write, _path)
                                ? -1
                                : pwrite(_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (written < 0 && errno != EINTR) ThrowLastError("write", _path);
    if (written > 0) {
      bytes.remove_prefix(written);
      offset += written;
    }
  }
}

void FileDescriptor::Sync() const {
  if (!TrySync()) ThrowLastError("save", _path);
}

bool FileDescriptor::TrySync() const { return !Fails(FileCall::Sync, _path) && fsync(_descriptor) == 0; }

void FileDescriptor::SyncData() const {
  if (Fails(FileCall::Sync, _path) || fdatasync(_descriptor) != 0) ThrowLastError("save", _path);
}

FolderLock::FolderLock(const std::string& folder)
    : _folder(Files::CreateFolder(folder), O_RDONLY | O_DIRECTORY) {
  if (flock(_folder.Get(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) ThrowLastError("lock", folder);
  throw InvalidOperationError(fmt::format("Another copy of the game is using {}.", folder));
}

namespace Files {

std::string UserDataFolder() {
  // A base folder for data counts only when it is an absolute path; an empty or a relative one is passed
  // over, as for any program, or the saves would land at the root, or wherever the game is started from.
  const char* base = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (base != nullptr && !std::filesystem::path(base).is_absolute() && home != nullptr &&
      std::filesystem::path(home).is_absolute())
    return (std::filesystem::path(home) / ".local/share/marvello").string();
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "marvello"), SDL_free);
  if (!path) throw Error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
  return std::filesystem::path(path.get()).parent_path();
}

std::string RealDataFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path path = fs::absolute(folder, error);
  // As many links as the system itself follows in one path.
  constexpr int kMostLinks = 40;
  for (int links = 0; !error && links <= kMostLinks; ++links) {
    // What does not exist yet is made later, as real folders below what does.
    const fs::path real = fs::weakly_canonical(path, error);
    if (error) break;
    // The folders that exist lead to the first part that does not.
    fs::path reached;
    auto part = real.begin();
    std::error_code missing;
    while (part != real.end() && fs::exists(fs::status(reached / *part, missing))) reached /= *part++;
    if (part == real.end() || !fs::is_symlink(fs::symlink_status(reached / *part, missing))) {
      // Without a trailing separator, so that each file's path is the folder's and its own name.
      return (real.has_filename() ? real : real.parent_path()).string();
    }
    // A link to a folder that is not made yet, as on another disk before the first start: made where it
    // leads.
    fs::path rest;
    for (auto after = std::next(part); after != real.end(); ++after) rest /= *after;
    // A relative link leads from the folder that holds it.
    path = (reached / fs::read_symlink(reached / *part, error)) / rest;
  }
  if (!error) error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  throw FileError(fmt::format("Could not find the folder {}: {}", folder, error.message()), folder);
}

std::string CreateFolder(const std::string& folder) {
  if (std::filesystem::is_symlink(folder)) {
    throw LinkError(
        fmt::format("Could not open {}: it is a link, and the game opens only folders of its own there.",
                    folder),
        folder);
  }
  std::filesystem::path path;
  for (const auto& part : std::filesystem::path(folder)) {
    path /= part;
    if (mkdir(path.c_str(), S_IRWXU) == 0) {
      // The umask may take the user's own bits. A file system that keeps no modes, such as that of a memory
      // card, refuses the change, and the folder serves all the same.
      chmod(path.c_str(), S_IRWXU);
    } else if (errno == EEXIST && !std::filesystem::is_directory(path)) {
      throw FileError(
          fmt::format("Could not create the folder {}: a file of that name is in the way.", path.string()),
          path);
    } else if (errno != EEXIST) {
      ThrowLastError("create", path.string());
    }
  }
  return folder;
}

std::string CreatePrivateFolder(const std::string& folder) {
  CreateFolder(folder);
  // One that an older version made for anybody's eyes becomes private too.
  struct stat status{};
  if (stat(folder.c_str(), &status) == 0 && (status.st_mode & kOthersModes) != 0)
    chmod(folder.c_str(), status.st_mode & S_IRWXU);
  return folder;
}

void CreatePrivateFile(const std::string& path) { FileDescriptor(path, O_RDONLY | O_CREAT); }

bool WritableOrAbsent(const std::string& path) { return access(path.c_str(), W_OK) == 0 || errno == ENOENT; }

std::optional<std::string> TryRead(const std::string& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) != 0 && errno == ENOENT) return std::nullopt;
  const FileDescriptor file(path, O_RDONLY);
  std::string contents;
  std::array<char, kReadChunkBytes> chunk{};
  for (;;) {
    const ssize_t read = ::read(file.Get(), chunk.data(), chunk.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) ThrowLastError("read", path);
    if (read == 0) return contents;
    contents.append(chunk.data(), read);
  }
}

void WriteAtomically(const std::string& path, std::string_view contents) {
  PlaceDraft(*WriteDraft(path, contents), path);
}

std::unique_ptr<FileDescriptor> WriteDraft(const std::string& path, std::string_view contents) {
  const std::string draft = DraftOf(path);
  try {
    auto file = std::make_unique<FileDescriptor>(draft, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND);
    file->Write(contents);
    return file;
  } catch (const Error&) {
    TryRemove(draft);
    throw;
  }
}

void PlaceDraft(const FileDescriptor& draft, const std::string& path) {
  try {
    draft.Sync();
  } catch (const Error&) {
    TryRemove(DraftOf(path));
    throw;
  }
  MoveIntoPlace(DraftOf(path), path);
}

void Rename(const std::string& from, const std::string& to) {
  if (Fails(FileCall::Rename, to) || std::rename(from.c_str(), to.c_str()) != 0)
    ThrowLastError("rename", from);
}

void MoveIntoPlace(const std::string& draft, const std::string& path) {
  Rename(draft, path);
  SyncFolderOf(path);
}

void Remove(const std::string& path) {
  if (!TryRemove(path)) ThrowLastError("remove", path);
}

bool TryRemove(const std::string& path) {
  if (Fails(FileCall::Remove, path)) return false;
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

void CopyWhole(const std::string& from, const std::string& to) {
  const std::string draft = to + ".new";
  try {
    const FileDescriptor source(from, O_RDONLY);
    const FileDescriptor copy(draft, O_WRONLY | O_CREAT | O_TRUNC);
    std::array<char, kReadChunkBytes> chunk{};
    for (;;) {
      const ssize_t read = ::read(source.Get(), chunk.data(), chunk.size());
      if (read < 0 && errno == EINTR) continue;
      if (read < 0) ThrowLastError("read", from);
      if (read == 0) break;
      copy.Write(std::string_view(chunk.data(), static_cast<size_t>(read)));
    }
    copy.Sync();
  } catch (const Error&) {
    TryRemove(draft);
    throw;
  }
  MoveIntoPlace(draft, to);
}

std::string FreeAsideName(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++copy)
    aside = fmt::format("{}.damaged{}", path, copy);
  return aside;
}

std::string SetAside(const std::string& path) {
  const std::string aside = FreeAsideName(path);
  EngineLog().Warn("[Storage] {} is damaged and was set aside as {}.", path, aside);
  SetAsideAs(path, aside);
  return aside;
}

void SetAsideAs(const std::string& path, const std::string& aside, std::span<const char* const> besides) {
  const auto move = [](const std::string& from, const std::string& to) {
    Rename(from, to);
    chmod(to.c_str(), kPrivateFile);
  };
  for (const char* suffix : besides) {
    const std::string side = path + suffix;
    if (std::filesystem::exists(std::filesystem::symlink_status(side))) move(side, aside + suffix);
  }
  move(path, aside);
}

std::string KeepAside(const std::string& path) {
  const std::string aside = FreeAsideName(path);
  // A second name for the file is the copy once the file is replaced. Where the file system has no such
  // names, the bytes are copied a chunk at a time.
  if (Fails(FileCall::Link, aside) || link(path.c_str(), aside.c_str()) != 0) CopyWhole(path, aside);
  chmod(aside.c_str(), kPrivateFile);
  EngineLog().Warn("[Storage] {} is damaged, and a copy of it was kept as {}.", path, aside);
  return aside;
}

}  // namespace Files
}  // namespace Ostrel
