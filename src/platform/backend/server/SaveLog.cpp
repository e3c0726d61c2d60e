#include "platform/backend/server/SaveLog.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::SaveLog {

namespace {
constexpr size_t kHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr uint32_t kMagic = 0x377f0682;
constexpr uint32_t kVersion = 3007000;
constexpr uint32_t kSmallestPage = 512;
constexpr uint32_t kLargestPage = 65536;
/// More rounds of the log than one launch begins, which folds the log in at its start and then only once it
/// has grown large. Damaged salts that happen to read as one of them pass for it.
constexpr uint32_t kRoundsRemembered = 16;

uint32_t BigEndian(std::span<const unsigned char> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
         uint32_t{bytes[at + 3]};
}

/// The log's running checksum: pairs of 32-bit words, in the byte order that the magic number names.
struct Checksum {
  bool bigEndian = true;
  uint32_t first = 0;
  uint32_t second = 0;

  void Add(std::span<const unsigned char> bytes) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += Word(bytes, at) + second;
      second += Word(bytes, at + 4) + first;
    }
  }
  bool Matches(std::span<const unsigned char> bytes, size_t at) const {
    return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
  }
  uint32_t Word(std::span<const unsigned char> bytes, size_t at) const {
    if (bigEndian) return BigEndian(bytes, at);
    return uint32_t{bytes[at]} | (uint32_t{bytes[at + 1]} << 8) | (uint32_t{bytes[at + 2]} << 16) |
           (uint32_t{bytes[at + 3]} << 24);
  }
};

bool Read(std::istream& log, std::vector<unsigned char>& into) {
  log.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
  return log.gcount() == static_cast<std::streamsize>(into.size());
}

struct Header {
  std::vector<unsigned char> bytes = std::vector<unsigned char>(kHeaderBytes);
  uint32_t pageBytes = 0;
  Checksum checksum;
  bool sound = false;

  bool SaltsOf(std::span<const unsigned char> frame) const {
    return BigEndian(frame, 8) == BigEndian(bytes, 16) && BigEndian(frame, 12) == BigEndian(bytes, 20);
  }
  /// Each round of the log counts its first salt one up from the last round's, and begins over its frames,
  /// whose tail stays when the new round is shorter.
  bool OfAnEarlierRound(std::span<const unsigned char> frame) const {
    return BigEndian(bytes, 16) - BigEndian(frame, 8) - 1 < kRoundsRemembered;
  }
};

/// Reads the header, whose page size tells where the frames lie; what the page size would be, for a header
/// that fails its check.
Header ReadHeader(std::istream& log) {
  Header header;
  if (!Read(log, header.bytes)) return header;
  const uint32_t magic = BigEndian(header.bytes, 0);
  header.pageBytes = BigEndian(header.bytes, 8);
  header.checksum.bigEndian = (magic & 1) == 1;
  header.checksum.Add(std::span(header.bytes).first(kHeaderBytes - 8));
  header.sound = (magic & ~1U) == kMagic && BigEndian(header.bytes, 4) == kVersion &&
                 header.checksum.Matches(header.bytes, kHeaderBytes - 8);
  return header;
}

bool IsPageSize(uint32_t bytes) {
  return bytes >= kSmallestPage && bytes <= kLargestPage && (bytes & (bytes - 1)) == 0;
}

}  // namespace

int FramesPastDamage(std::istream& log) {
  auto header = ReadHeader(log);
  const bool follows = log.peek() != std::istream::traits_type::eof();
  if (!header.sound || !IsPageSize(header.pageBytes)) {
    // SQLite drops the log whole, and neither its salts nor its page size tell where its frames lie: lost is
    // whatever follows the header.
    return follows ? 1 : 0;
  }
  std::vector<unsigned char> frame(kFrameHeaderBytes + header.pageBytes);
  int damaged = 0;
  bool broken = false;
  for (bool first = true; Read(log, frame); first = false) {
    const bool ours = header.SaltsOf(frame);
    // A round begins over the older frames from the first on, so its first frame is its own.
    if (!ours && !first && header.OfAnEarlierRound(frame)) {
      // Passed over by SQLite, rightly: nothing of this round follows.
      broken = true;
      continue;
    }
    if (!broken && ours) {
      header.checksum.Add(std::span(frame).first(8));
      header.checksum.Add(std::span(frame).subspan(kFrameHeaderBytes));
      broken = BigEndian(frame, 0) == 0 || !header.checksum.Matches(frame, 16);
    }
    broken |= !ours;
    if (broken) ++damaged;
  }
  return damaged;
}

}  // namespace Ostrel::SaveLog
