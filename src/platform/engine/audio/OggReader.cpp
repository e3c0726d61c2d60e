/*
 * Opens a Vorbis file, notes its format and hands out 16-bit samples piece by piece. Reading and
 * seeking share one decoding position, so what a read returns depends on the calls before it.
 */
#include "platform/engine/audio/OggReader.h"

#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cerrno>
#include <string>
#include <system_error>

#include "platform/base/Errors.h"
#include "platform/base/ResourceLoader.h"

namespace Ostrel {

OggReader::OggReader(std::string_view asset) : _file(std::make_unique<OggVorbis_File>()) {
  // The library answers -1 only when the file did not open, and then the system has the reason.
  if (const int failure = ov_fopen(ResourceLoader::PathOf(asset).c_str(), _file.get()); failure != 0) {
    // A constructor that throws runs no destructor, so ov_clear is reached only for a file that
    // opened.
    throw DataError(
        fmt::format("The sound {} cannot be {}", asset,
                    failure == -1 ? "opened: " + std::generic_category().message(errno) : "read."));
  }
  const vorbis_info& info = *ov_info(_file.get(), -1);
  _channels = info.channels;
  _framesPerSecond = static_cast<int>(info.rate);
  _frames = ov_pcm_total(_file.get(), -1);
}

OggReader::~OggReader() { ov_clear(_file.get()); }

void OggReader::Seek(float seconds) { ov_time_seek(_file.get(), seconds); }

std::vector<int16_t> OggReader::Read(size_t frames, bool loop) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  std::vector<int16_t> samples(frames * _channels);
  size_t filled = 0;
  bool justRewound = false;
  while (filled < samples.size()) {
    // One call may decode less than it was asked for, so the loop goes on until the buffer is full
    // or the clip gives out.
    const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(&samples[filled]),
                               static_cast<int>((samples.size() - filled) * sizeof(int16_t)), kBigEndian,
                               sizeof(int16_t), kSigned, nullptr);
    const bool ended = bytes <= 0;
    // A second end right after a rewind means that the clip yields nothing, and looping on would
    // never finish.
    if (ended && (!loop || justRewound)) break;
    if (ended)
      ov_pcm_seek(_file.get(), 0);
    else
      filled += bytes / sizeof(int16_t);
    justRewound = ended;
  }
  samples.resize(filled);
  return samples;
}

}  // namespace Ostrel
