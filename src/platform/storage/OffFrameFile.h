// A small file written whole and at once, whose contents the game knows before they reach the disk: the
// device's id and the protected store's key.
#pragma once

#include <string>

#include "platform/base/Task.h"

namespace Ostrel {

class OffFrameFile {
 public:
  explicit OffFrameFile(std::string path) : _path(std::move(path)) {}
  OffFrameFile(const OffFrameFile&) = delete;
  /// A write under way ends first, so that a store opened next reads it.
  ~OffFrameFile();

  /// Replaces the file with `contents` on the running game's disk worker, after what was sent before and
  /// ahead of what is sent after; with no running game, at once.
  void Write(std::string contents);
  /// Ends once the last write is on the disk, and fails as it failed.
  Task<> Written() const { return _written; }
  /// Whether the last write has failed.
  bool Failed() const;

 private:
  std::string _path;
  Task<> _written;
};

}  // namespace Ostrel
