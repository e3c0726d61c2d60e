// One weight of the typeface: its measurements, in ems, and pictures of its characters.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/engine/graphics/Texture.h"

namespace Ostrel {

class Font {
 public:
  static constexpr float kCapHeight = 0.73f;

  struct Metrics {
    /// The character itself, or a box when the typeface lacks it.
    char32_t shown;
    float advance;
    /// From the pen.
    Rect ink;
  };

  /// A picture of a character, grown all round by `spread` quarter pixels.
  struct ImageId {
    char32_t character;
    int pixelsPerEm;
    int spread = 0;
    /// Fades out over the spread.
    bool soft = false;
  };

  struct Image {
    Texture texture;
    /// From the pen.
    Rect area;
  };

  explicit Font(std::string_view asset);
  ~Font();

  const Metrics& MetricsOf(char32_t character);
  float Kerning(char32_t left, char32_t right);
  const Image& ImageOf(const ImageId& id);

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
  uint64_t _textureKeyBase;
  std::unordered_map<char32_t, Metrics> _metrics;
  std::unordered_map<uint64_t, float> _kerning;
  std::unordered_map<uint64_t, Image> _images;
};

}  // namespace Ostrel
