// Reads a file of lines one line at a time, so that a file of any size is read in the memory of one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"

namespace Ostrel {

class JournalReader {
 public:
  struct Line {
    /// Without its '\n'. Empty for a line that is too long to hold.
    std::string_view text;
    /// The line's length in the file, its '\n' aside.
    size_t bytes = 0;
    /// Its first byte, also of a line too long to hold.
    char first = 0;
    bool tooLong = false;
    /// False for what follows the last '\n'.
    bool ended = true;
  };

  /// Throws `Error` when the file cannot be opened, as `FileDescriptor` does.
  JournalReader(const std::string& path, size_t longestLineBytes);

  /// None at the end of the file. The text lasts until the next call. Throws `Error` when the disk fails.
  std::optional<Line> Next();
  size_t BytesRead() const { return _bytesRead; }

 private:
  /// False at the end of the file.
  bool ReadChunk();
  std::optional<Line> TakeLongLine();

  std::string _path;
  FileDescriptor _file;
  size_t _longestLineBytes;
  std::string _buffer;
  /// Where the next line starts in `_buffer`, and how far it has been searched for its end.
  size_t _start = 0, _searched = 0;
  size_t _bytesRead = 0;
  bool _atEnd = false;
};

}  // namespace Ostrel
