/*
 * Hands out a file's lines from one buffer that is refilled in chunks. `Next` looks for a '\n' in
 * what is held, asks `ReadChunk` for more when there is none, and leaves a line past the limit to
 * `TakeLongLine`. A refill changes the buffer, so a line's text must be used before the next call.
 */
#include "platform/storage/JournalReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/base/Errors.h"

namespace Ostrel {

namespace {
constexpr size_t kChunkBytes = size_t{256} * 1024;
}  // namespace

JournalReader::JournalReader(const std::string& path, size_t longestLineBytes)
    : _path(path), _file(path, O_RDONLY), _longestLineBytes(longestLineBytes) {}

std::optional<JournalReader::Line> JournalReader::Next() {
  for (;;) {
    const size_t end = _buffer.find('\n', _searched);
    if (end != std::string::npos) {
      const std::string_view text = std::string_view(_buffer).substr(_start, end - _start);
      _start = _searched = end + 1;
      return Line{.text = text, .bytes = text.size(), .first = text.empty() ? '\n' : text[0]};
    }
    _searched = _buffer.size();
    // Reached only when no '\n' is held: with a limit of 10, a 12-byte line whose end is already
    // in the buffer still comes whole.
    if (_buffer.size() - _start > _longestLineBytes) return TakeLongLine();
    if (!ReadChunk()) {
      if (_start == _buffer.size()) return std::nullopt;
      const std::string_view rest = std::string_view(_buffer).substr(_start);
      _start = _searched = _buffer.size();
      return Line{.text = rest, .bytes = rest.size(), .first = rest[0], .ended = false};
    }
  }
}

/// Drops the line's bytes as they are read, and gives only its length.
std::optional<JournalReader::Line> JournalReader::TakeLongLine() {
  // More than the limit is held here, so there is a first byte to keep before the buffer is
  // cleared.
  Line line{.bytes = _buffer.size() - _start, .first = _buffer[_start], .tooLong = true};
  for (;;) {
    _buffer.clear();
    _start = _searched = 0;
    if (!ReadChunk()) {
      line.ended = false;
      return line;
    }
    const size_t end = _buffer.find('\n');
    if (end != std::string::npos) {
      line.bytes += end;
      _start = _searched = end + 1;
      return line;
    }
    line.bytes += _buffer.size();
  }
}

bool JournalReader::ReadChunk() {
  if (_atEnd) return false;
  // What was taken is dropped, so that the buffer holds at most a line and a chunk.
  _buffer.erase(0, _start);
  // Moves with the erased bytes: a start of 100 and a search up to 300 become 0 and 200.
  _searched -= _start;
  _start = 0;
  const size_t held = _buffer.size();
  _buffer.resize(held + kChunkBytes);
  for (;;) {
    const ssize_t read = ::read(_file.Get(), _buffer.data() + held, kChunkBytes);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      // Takes back the room made for the chunk, or its zero bytes would pass for file contents.
      _buffer.resize(held);
      throw Error(fmt::format("Could not read {}: {}", _path, std::generic_category().message(errno)));
    }
    _buffer.resize(held + static_cast<size_t>(read));
    _bytesRead += static_cast<size_t>(read);
    _atEnd = read == 0;
    return !_atEnd;
  }
}

}  // namespace Ostrel
