#include "platform/storage/OffFrameReservedFile.h"

#include <optional>

#include "platform/base/OffFrame.h"
#include "platform/storage/ReservedFile.h"

namespace Ostrel {

/// The file is touched by the disk worker alone while a write is under way, and by the main thread alone
/// otherwise; the rest belongs to the main thread.
struct OffFrameReservedFile::State {
  ReservedFile file;
  std::string newest;
  int writing = 0;
};

Task<> OffFrameReservedFile::Written(std::shared_ptr<State> state, Task<> write) {
  const std::exception_ptr error = co_await ErrorOf(std::move(write));
  --state->writing;
  if (error) std::rethrow_exception(error);
}

OffFrameReservedFile::OffFrameReservedFile(std::string path, size_t capacity)
    : _state(std::make_shared<State>(State{ReservedFile(std::move(path), capacity), {}, 0})) {}

std::string OffFrameReservedFile::Read() {
  return _state->writing > 0 ? _state->newest : _state->file.Read();
}

bool OffFrameReservedFile::IsWriting() const { return _state->writing > 0; }

Task<> OffFrameReservedFile::Write(std::string contents) {
  _state->newest = contents;
  ++_state->writing;
  return Written(_state, OffFrame<void>([state = _state, contents = std::move(contents)] {
                   state->file.Write(contents);
                 }));
}

}  // namespace Ostrel
