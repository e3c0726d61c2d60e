// Makes every file of this process refuse to grow while it lives, as a full disk does; space returns with it.
//
// The limit on a file's size stands in for the disk: no mount is needed, and other processes see no change.
// With room below a size, writes that stay below it still go through, as those that overwrite what a file
// holds do on a full disk: a file longer than that cannot grow.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Ostrel {

class FullDisk {
 public:
  explicit FullDisk(rlim_t roomBelow = 0) : _usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit full{roomBelow, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _usualHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*_usualHandler)(int);
  rlimit _usual{};
};

}  // namespace Ostrel
