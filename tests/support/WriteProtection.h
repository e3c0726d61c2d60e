// A file or folder that nobody may change, the superuser included, for tests of saves that cannot be written.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

namespace Ostrel {

/// Keeps anybody, the superuser too, from changing a file or a folder while it lives.
class WriteProtection {
 public:
  explicit WriteProtection(std::string path) : _path(std::move(path)) { SetImmutable(true); }
  ~WriteProtection() { SetImmutable(false); }

  /// False where the file system or the user cannot protect a file so.
  bool Holds() const { return access(_path.c_str(), W_OK) != 0; }
  void Lift() { SetImmutable(false); }

 private:
  void SetImmutable(bool immutable) const {
    const int file = open(_path.c_str(), O_RDONLY);
    int flags = 0;
    if (file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(file, FS_IOC_SETFLAGS, &flags);
    }
    if (file >= 0) close(file);
  }

  std::string _path;
};

}  // namespace Ostrel
