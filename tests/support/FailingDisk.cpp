/*
 * Logs each write before it happens and answers with 0 to let it through or with the chosen error
 * to refuse it.
 */
#include "support/FailingDisk.h"

namespace Ostrel {

void FailingDisk::Fail(int nth, int error, bool every) {
  const std::lock_guard lock(_mutex);
  // `Before` logs a write and then counts it, so after 4 writes an `nth` of 1 picks the fifth.
  _failFrom = _writes.size() + nth;
  _error = error;
  _every = every;
}

void FailingDisk::Mend() {
  const std::lock_guard lock(_mutex);
  _error = 0;
}

std::vector<std::string> FailingDisk::Writes() const {
  const std::lock_guard lock(_mutex);
  return _writes;
}

int FailingDisk::Before(DiskCall call, const std::string& path) {
  // A removal frees room, which no disk refuses.
  if (call == DiskCall::Remove) return 0;
  const std::lock_guard lock(_mutex);
  _writes.push_back(std::string(DiskCallName(call)) + " " + path);
  const size_t count = _writes.size();
  return _error != 0 && (count == _failFrom || (_every && count > _failFrom)) ? _error : 0;
}

}  // namespace Ostrel
