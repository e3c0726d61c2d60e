// A small file that a full disk still takes: its room on the disk is reserved when it is made, and a change
// overwrites that room in place.
//
// The file holds two copies, and a change overwrites the older, so that a power cut during a change leaves
// the one before it. A copy carries its length and a checksum, so that a torn one is known.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

class ReservedFile {
 public:
  /// Keeps room for `capacity` bytes of contents.
  ReservedFile(std::string path, size_t capacity);

  size_t Capacity() const { return _capacity; }
  /// The contents last written, or empty when there are none or no copy reads.
  std::string Read();
  /// Makes the file with its room first when it has none, which takes the disk's space once. Throws `Error`
  /// when the disk refuses, or the contents are longer than the capacity, and then removes the file: contents
  /// that may be out of date read as none.
  void Write(std::string_view contents);

 private:
  /// A copy: its header and the contents.
  static std::string Copy(uint64_t sequence, std::string_view contents);
  size_t CopyBytes() const;
  /// The contents of the newest copy of `stored` that reads, whose number it takes. None when the file has
  /// no room of this file's size, or no copy reads.
  std::optional<std::string> Newest(const std::optional<std::string>& stored);

  std::string _path;
  size_t _capacity;
  /// Of the copy last read or written: the next change takes the next number, and the other copy.
  uint64_t _sequence = 0;
};

}  // namespace Ostrel
