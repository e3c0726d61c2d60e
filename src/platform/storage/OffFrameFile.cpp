/*
 * Sends whole-file writes to the disk worker and keeps the task of the last one, which tells how
 * it ended.
 */
#include "platform/storage/OffFrameFile.h"

#include "platform/base/OffFrame.h"
#include "platform/storage/Files.h"

namespace Ostrel {

OffFrameFile::~OffFrameFile() {
  // Waits for the worker's whole queue, not only for this file's write.
  if (!_written.IsDone() && Runtime::Exists()) Runtime::Current().Tasks().Disk().WaitUntilIdle();
}

void OffFrameFile::Write(std::string contents) {
  if (!Runtime::Exists()) {
    // Without a running game there is no frame to keep.
    Files::WriteAtomically(_path, contents);
    _written = {};
    return;
  }
  // The job holds its own path and contents, so it uses nothing of this object.
  _written = OffFrame<void>(
      [path = _path, contents = std::move(contents)] { Files::WriteAtomically(path, contents); });
}

bool OffFrameFile::Failed() const {
  if (!_written.IsDone()) return false;
  try {
    _written.Result();
    return false;
  } catch (...) {
    return true;
  }
}

}  // namespace Ostrel
