// A reserved file whose writes wait for the disk off the frame: they run on the disk worker in the order
// made, while a read on the main thread gives the newest contents at once.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Task.h"

namespace Ostrel {

class OffFrameReservedFile {
 public:
  OffFrameReservedFile(std::string path, size_t capacity);

  /// The contents of the last write made, or, with none under way, what the file holds: empty when there are
  /// none or no copy reads.
  std::string Read();
  /// Ends once the contents are on the disk, after every write made before. Fails with the disk's `Error`,
  /// and then the file is gone, as `ReservedFile::Write` leaves it.
  Task<> Write(std::string contents);
  /// Whether a write is under way.
  bool IsWriting() const;

 private:
  struct State;
  /// Follows a write to its end, on the main thread.
  static Task<> Written(std::shared_ptr<State> state, Task<> write);

  std::shared_ptr<State> _state;
};

}  // namespace Ostrel
