#include "platform/storage/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace Ostrel {

namespace {
[[noreturn]] void ThrowLastError(std::string_view action, const std::string& path) {
  throw Error(fmt::format("Could not {} {}: {}", action, path, std::generic_category().message(errno)));
}

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersModes = S_IRWXG | S_IRWXO;

void Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowLastError("rename", from);
}

/// A rename lives in the folder, so until the folder reaches the disk a power cut can undo it.
void SyncFolderOf(const std::string& path) {
  const auto folder = std::filesystem::path(path).parent_path();
  FileDescriptor(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY).Sync();
}
}  // namespace

FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, kPrivateFile)) {
  if (_descriptor < 0) ThrowLastError("open", path);
  // A file that an older version made for anybody's eyes becomes private too, but what the user set for
  // themselves, such as a write protection, stays. One that belongs to somebody else stays as it is.
  struct stat status{};
  if ((flags & O_CREAT) != 0 && fstat(_descriptor, &status) == 0 && (status.st_mode & kOthersModes) != 0)
    fchmod(_descriptor, status.st_mode & kPrivateFile);
}

FileDescriptor::~FileDescriptor() { close(_descriptor); }

void FileDescriptor::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) ThrowLastError("write", _path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void FileDescriptor::Sync() const {
  if (fsync(_descriptor) != 0) ThrowLastError("save", _path);
}

FolderLock::FolderLock(const std::string& folder) : _folder(Files::CreateFolder(folder), O_RDONLY) {
  if (flock(_folder.Get(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) ThrowLastError("lock", folder);
  throw InvalidOperationError(fmt::format("Another copy of the game is using {}.", folder));
}

namespace Files {

std::string UserDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "marvello"), SDL_free);
  if (!path) throw Error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
  return std::filesystem::path(path.get()).parent_path();
}

std::string CreateFolder(const std::string& folder) {
  std::filesystem::path path;
  for (const auto& part : std::filesystem::path(folder)) {
    path /= part;
    if (mkdir(path.c_str(), S_IRWXU) == 0) {
      // The umask may take the user's own bits. A file system that keeps no modes, such as that of a memory
      // card, refuses the change, and the folder serves all the same.
      chmod(path.c_str(), S_IRWXU);
    } else if (errno != EEXIST || !std::filesystem::is_directory(path)) {
      ThrowLastError("create", path.string());
    }
  }
  return folder;
}

void CreatePrivateFile(const std::string& path) { FileDescriptor(path, O_RDONLY | O_CREAT); }

std::optional<std::string> TryRead(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file && errno == ENOENT) return std::nullopt;
  if (!file) ThrowLastError("read", path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

void WriteAtomically(const std::string& path, std::string_view contents) {
  const std::string draft = path + ".new";
  try {
    const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(contents);
    file.Sync();
  } catch (const Error&) {
    // On a full disk, the part that was written would take what little space is left.
    unlink(draft.c_str());
    throw;
  }
  MoveIntoPlace(draft, path);
}

void MoveIntoPlace(const std::string& draft, const std::string& path) {
  Rename(draft, path);
  SyncFolderOf(path);
}

void SetAside(const std::string& path) {
  EngineLog().Warn("[Storage] {} is damaged and was set aside.", path);
  Rename(path, path + ".damaged");
  chmod((path + ".damaged").c_str(), kPrivateFile);
}

}  // namespace Files
}  // namespace Ostrel
