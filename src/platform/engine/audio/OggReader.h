// Decodes an Ogg Vorbis asset to 16-bit samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Namespaces.h"

struct OggVorbis_File;

namespace Ostrel {

class OggReader {
 public:
  /// Throws `DataError` when the asset is missing or is no Ogg Vorbis.
  explicit OggReader(std::string_view asset);
  ~OggReader();

  int Channels() const { return _channels; }
  int FramesPerSecond() const { return _framesPerSecond; }
  size_t Frames() const { return _frames; }
  float Seconds() const { return static_cast<float>(_frames) / static_cast<float>(_framesPerSecond); }

  void Seek(float seconds);

  /// The next `frames` frames with their channels interleaved. At the end of the clip it gives fewer, or with
  /// `loop` goes on from the start.
  std::vector<int16_t> Read(size_t frames, bool loop = false);

 private:
  std::unique_ptr<OggVorbis_File> _file;
  int _channels = 0;
  int _framesPerSecond = 0;
  size_t _frames = 0;
};

}  // namespace Ostrel
