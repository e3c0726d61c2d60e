// A small file system of its own that a test can fill, for the faults that only a really full disk gives.
//
// It is a memory file system mounted in a mount namespace private to the calling thread, so that no other
// program sees it, and gone with this. That needs the right to mount, as root has; where it is missing, a
// test says why it skips.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/TestRuntime.h"

namespace Ostrel {

class SmallDisk {
 public:
  explicit SmallDisk(size_t bytes) {
    if (unshare(CLONE_NEWNS) != 0) {
      _unavailable = std::string("No mount namespace of its own: ") + std::strerror(errno);
      return;
    }
    // Nothing mounted here may reach the other programs' view of the file systems.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("marvello-small-disk", _mountPoint.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
              ("mode=0700,size=" + std::to_string(bytes)).c_str()) != 0) {
      _unavailable = std::string("No small file system can be mounted: ") + std::strerror(errno);
      return;
    }
    _mounted = true;
  }
  ~SmallDisk() {
    if (_mounted) umount2(_mountPoint.Path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  /// Empty when it is mounted; otherwise why not.
  const std::string& Unavailable() const { return _unavailable; }
  const std::string& Path() const { return _mountPoint.Path(); }

  /// Takes all the room that is left, in a file of its own.
  void Fill() {
    const int file = open(FillerPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::vector<char> block(4096);
    while (write(file, block.data(), block.size()) > 0) {
    }
    // Less than a block may still be free.
    while (write(file, block.data(), 1) > 0) {
    }
    close(file);
  }
  /// Gives back what `Fill` took.
  void Free() { unlink(FillerPath().c_str()); }

 private:
  std::string FillerPath() const { return Path() + "/filler"; }

  TempDir _mountPoint;
  std::string _unavailable;
  bool _mounted = false;
};

}  // namespace Ostrel
