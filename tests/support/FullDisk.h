// Makes every file of this process refuse to grow while it lives, as a full disk does; space returns with it.
//
// The limit on a file's size stands in for the disk: no mount is needed, and other processes see no change.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Ostrel {

class FullDisk {
 public:
  FullDisk() : _usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit full{0, _usual.rlim_max};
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
