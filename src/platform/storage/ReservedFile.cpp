/*
 * Keeps one small text in a file of two equal halves, each with a numbered, checksummed header. A
 * read parses both halves and takes the valid one with the higher number. A write reads the file
 * first to learn that number, then puts the next one over the other half, or builds the whole file
 * when neither half reads.
 */
#include "platform/storage/ReservedFile.h"

#include <fcntl.h>

#include <charconv>
#include <optional>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {

constexpr std::string_view kMagic = "record1";
/// "record1 <sequence> <length> <checksum>\n", each number in 16 hex digits after a space.
constexpr size_t kFieldBytes = 17;
constexpr size_t kHeaderBytes = kMagic.size() + (3 * kFieldBytes) + 1;

// 64-bit FNV-1a, wrapping on overflow. Its result is stored, so a change here makes existing files
// read as empty.
uint64_t Checksum(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
  return hash;
}

std::optional<uint64_t> Hex(std::string_view text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `contents` points into the text that was parsed, which must outlive it.
struct ReadCopy {
  uint64_t sequence = 0;
  std::string_view contents;
};

/// None for a copy that was never written or is torn.
std::optional<ReadCopy> Parse(std::string_view copy) {
  if (copy.size() < kHeaderBytes || !copy.starts_with(kMagic) || copy[kHeaderBytes - 1] != '\n')
    return std::nullopt;
  // Skips the space before each number: field 1 starts at 7 + 1 + 17 = 25.
  const auto field = [&](size_t index) {
    return Hex(copy.substr(kMagic.size() + 1 + (index * kFieldBytes), kFieldBytes - 1));
  };
  const auto sequence = field(0);
  const auto length = field(1);
  const auto checksum = field(2);
  if (!sequence || !length || !checksum || *length > copy.size() - kHeaderBytes) return std::nullopt;
  const std::string_view contents = copy.substr(kHeaderBytes, *length);
  if (Checksum(contents) != *checksum) return std::nullopt;
  return ReadCopy{*sequence, contents};
}

}  // namespace

ReservedFile::ReservedFile(std::string path, size_t capacity) : _path(std::move(path)), _capacity(capacity) {}

size_t ReservedFile::CopyBytes() const { return kHeaderBytes + _capacity; }

std::string ReservedFile::Copy(uint64_t sequence, std::string_view contents) {
  std::string copy =
      fmt::format("{} {:016x} {:016x} {:016x}\n", kMagic, sequence, contents.size(), Checksum(contents));
  copy += contents;
  return copy;
}

std::optional<std::string> ReservedFile::Newest(const std::optional<std::string>& stored) {
  // A file made for another capacity is refused here, so the next write builds it anew.
  if (!stored || stored->size() != 2 * CopyBytes()) return std::nullopt;
  std::optional<ReadCopy> newest;
  for (const size_t start : {size_t{0}, CopyBytes()}) {
    const auto copy = Parse(std::string_view(*stored).substr(start, CopyBytes()));
    if (copy && (!newest || copy->sequence > newest->sequence)) newest = copy;
  }
  if (!newest) return std::nullopt;
  _sequence = newest->sequence;
  return std::string(newest->contents);
}

std::string ReservedFile::Read() { return Newest(Files::TryRead(_path)).value_or(""); }

void ReservedFile::Write(std::string_view contents) {
  uint64_t sequence = 0;
  try {
    // Checked inside the `try`, so that contents too long also remove the file, which would
    // otherwise go on giving the old ones.
    if (contents.size() > _capacity)
      throw Error(fmt::format("A record of {} bytes does not fit in the {} of {}.", contents.size(),
                              _capacity, _path));
    // Also sets `_sequence`, which is 0 in a new object. With copies 4 and 5 in the file, the next
    // is 6 and goes to the first half, over 4. Without this read it would be 1, over 5, and the
    // old 4 would win.
    const bool hasRoom = Newest(Files::TryRead(_path)).has_value();
    sequence = _sequence + 1;
    if (!hasRoom) {
      // The room is taken whole, with real bytes: a file with holes would need the disk at each change.
      std::string copy = Copy(sequence, contents);
      std::string none = Copy(0, {});
      copy.resize(CopyBytes(), ' ');
      none.resize(CopyBytes(), ' ');
      Files::WriteAtomically(_path, sequence % 2 == 0 ? copy + none : none + copy);
    } else {
      // Only what the header counts: the rest of the copy's room is left as it is.
      const FileDescriptor file(_path, O_WRONLY);
      file.WriteAt((sequence % 2) * CopyBytes(), Copy(sequence, contents));
      file.SyncData();
    }
  } catch (const Error&) {
    Files::TryRemove(_path);
    throw;
  }
  _sequence = sequence;
}

}  // namespace Ostrel
