#include "support/FailingDisk.h"

namespace Ostrel {

namespace {
const char* CallName(DiskCall call) {
  switch (call) {
    case DiskCall::OpenToWrite:
      return "open";
    case DiskCall::Write:
      return "write";
    case DiskCall::Commit:
      return "commit";
    case DiskCall::Sync:
      return "sync";
    case DiskCall::Rename:
      return "rename";
    case DiskCall::Truncate:
      return "truncate";
    case DiskCall::Remove:
      return nullptr;
  }
  return nullptr;
}
}  // namespace

void FailingDisk::Fail(int nth, int error, bool every) {
  const std::lock_guard lock(_mutex);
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
  const char* name = CallName(call);
  if (!name) return 0;
  const std::lock_guard lock(_mutex);
  _writes.push_back(std::string(name) + " " + path);
  const size_t count = _writes.size();
  return _error != 0 && (count == _failFrom || (_every && count > _failFrom)) ? _error : 0;
}

}  // namespace Ostrel
