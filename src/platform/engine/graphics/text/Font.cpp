/*
 * Measures and draws characters with SDL_ttf and keeps each result in a map for the next call. Two
 * faces share one mapped file: one stays at the measuring size, the other is opened for the first
 * picture and resized on demand. Measures are divided by the em, so they hold for text of every
 * size. The returned references point at map entries, which stay in place as the maps grow.
 */
#include "platform/engine/graphics/text/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/ResourceLoader.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/graphics/text/Coverage.h"

namespace Ostrel {

namespace {
/// SDL_ttf measures in whole pixels, so measuring is done at a size where that is exact.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kMissingCharacter = U'□';

using Face = std::unique_ptr<TTF_Font, SdlDeleter<TTF_CloseFont>>;

// SDL_ttf counts its initialisations, so each font can hold one of its own.
struct FontSystem {
  FontSystem() { TTF_Init(); }
  FontSystem(const FontSystem&) = delete;
  ~FontSystem() { TTF_Quit(); }
};

/// A face that reads from a stream spends most of its time seeking, and a copy would be mostly unused glyphs.
class MappedFile {
 public:
  explicit MappedFile(std::string_view asset) {
    const int file = open(ResourceLoader::PathOf(asset).c_str(), O_RDONLY);
    if (file >= 0) {
      _size = lseek(file, 0, SEEK_END);
      _bytes = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, file, 0);
      // A mapping outlives the descriptor it was made from.
      close(file);
    }
    // A failed open leaves the initial MAP_FAILED, so it ends up here as well as a failed mmap.
    // Throwing from the constructor also keeps the destructor from unmapping it.
    if (_bytes == MAP_FAILED)
      throw DataError(
          fmt::format("The asset {} cannot be read: {}", asset, std::generic_category().message(errno)));
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() { munmap(_bytes, _size); }

  // The stream reads the mapping in place, so this object must outlive every face opened from it.
  SDL_RWops* NewStream() const { return SDL_RWFromConstMem(_bytes, static_cast<int>(_size)); }

 private:
  void* _bytes = MAP_FAILED;
  size_t _size = 0;
};

Face Open(const MappedFile& file) {
  // The 1 hands the stream to SDL_ttf, which closes it along with the face.
  Face face(TTF_OpenFontRW(file.NewStream(), 1, kMeasuringSize));
  if (!face) throw DataError(fmt::format("A font cannot be read: {}", TTF_GetError()));
  // Hinting would bend outlines to the pixel grid of one size, and measures would no longer scale
  // to others.
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

/// The spaces around the text keep overhanging ink out of the measure.
int ShapedWidth(TTF_Font& face, std::initializer_list<char32_t> characters) {
  std::vector<Uint16> text{' '};
  // Each character must fit into 16 bits, which Kerning ensures by its limit.
  text.insert(text.end(), characters.begin(), characters.end());
  text.insert(text.end(), {' ', 0});
  int width = 0;
  TTF_SizeUNICODE(&face, text.data(), &width, nullptr);
  return width;
}

Coverage Rasterise(TTF_Font& face, char32_t character) {
  const SdlSurface line(TTF_RenderGlyph32_Blended(&face, character, {255, 255, 255, 255}));
  if (!line) return {};
  int left = 0, top = 0;
  TTF_GlyphMetrics32(&face, character, &left, nullptr, nullptr, &top, nullptr);
  // A glyph whose left is -3 starts three pixels before the pen, so the pen lies in column 3. Ink
  // taller than the ascent pushes the baseline down in the same way.
  Coverage coverage{.size = {line->w, line->h},
                    .pen = {std::max(0, -left), std::max(top, TTF_FontAscent(&face))}};
  coverage.values.resize(static_cast<size_t>(line->w) * line->h);
  uint8_t* value = coverage.values.data();
  for (int y = 0; y < line->h; ++y) {
    // The pitch counts bytes and may include padding, so rows are found by it and not by the
    // width.
    const auto* row = static_cast<const Uint32*>(line->pixels) + y * line->pitch / 4;
    // The ink is drawn in white, so the alpha in the top byte is the coverage.
    for (int x = 0; x < line->w; ++x) *value++ = row[x] >> 24;
  }
  return coverage;
}
}  // namespace

struct Font::Faces {
  explicit Faces(std::string_view asset) : file(asset), measuring(Open(file)) {}

  TTF_Font& ForDrawing(int pixelsPerEm) {
    if (!drawing) drawing = Open(file);
    // Stores the new size and compares the old one, so the face is resized only on a change.
    if (std::exchange(drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(drawing.get(), pixelsPerEm);
    return *drawing;
  }

  // The order matters: members are destroyed from last to first, so the faces close before their
  // file is unmapped and before SDL_ttf quits.
  FontSystem system;
  MappedFile file;
  Face measuring;
  Face drawing;
  int drawingSize = 0;
};

Font::Font(std::string_view asset)
    : _faces(std::make_unique<Faces>(asset)), _textureKeyBase(std::hash<std::string_view>()(asset)) {}

// Defined here because the unique_ptr can only delete Faces where that type is complete.
Font::~Font() = default;

const Font::Metrics& Font::MetricsOf(char32_t character) {
  if (const auto known = _metrics.find(character); known != _metrics.end()) return known->second;
  TTF_Font* face = _faces->measuring.get();
  // The result is stored under the character asked for, even when the box stands in for it.
  const char32_t shown = TTF_GlyphIsProvided32(face, character) ? character : kMissingCharacter;
  Vec2Int low{0}, high{0};
  int advance = 0;
  TTF_GlyphMetrics32(face, shown, &low.x, &high.x, &low.y, &high.y, &advance);
  constexpr float kEm = kMeasuringSize;
  return _metrics[character] = {
             shown, static_cast<float>(advance) / kEm, {Vec2(low) / kEm, Vec2(high) / kEm}};
}

/// The typeface keeps its kerning in tables that only SDL_ttf's shaper reads, so pairs are measured.
float Font::Kerning(char32_t left, char32_t right) {
  constexpr char32_t kEndOfAlphabets = 0x2100;
  if (left == ' ' || right == ' ' || std::max(left, right) >= kEndOfAlphabets) return 0;
  const auto [entry, isNew] = _kerning.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) {
    TTF_Font& face = *_faces->measuring;
    // Each measure includes the two outer spaces, so the sum of two has them once too often. If
    // the spaces take 500 and each letter 700, apart is 1200 + 1200 - 500 = 1900. A pair measured
    // at 1850 then has a kerning of -0.05 em.
    const int apart = ShapedWidth(face, {left}) + ShapedWidth(face, {right}) - ShapedWidth(face, {});
    entry->second = static_cast<float>(ShapedWidth(face, {left, right}) - apart) / kMeasuringSize;
  }
  return entry->second;
}

const Font::Image& Font::ImageOf(const ImageId& id) {
  // The character takes the upper half, then come 16 bits of size, 15 of spread and one for soft.
  // Size and spread must be below 32768 and not negative, or the fields run into each other.
  const uint64_t key = uint64_t{id.character} << 32 | id.pixelsPerEm << 16 | id.spread << 1 | id.soft;
  const auto [entry, isNew] = _images.try_emplace(key);
  if (!isNew) return entry->second;

  const float spread = static_cast<float>(id.spread) / 4;
  // Grown needs the spread rounded up, and one more pixel keeps the outermost ring empty. A spread
  // of 6 is 1.5 pixels and gets a margin of 3.
  Coverage coverage = Rasterise(_faces->ForDrawing(id.pixelsPerEm), id.character)
                          .Cropped(static_cast<int>(std::ceil(spread)) + 1);
  if (spread > 0) coverage = coverage.Grown(spread, id.soft);

  const float em = static_cast<float>(id.pixelsPerEm);
  // Coverage counts rows downwards, while the area counts upwards from the pen. With the pen at
  // row 30 of 40, the bottom lies at -10.
  const Vec2 bottomLeft(-coverage.pen.x, coverage.pen.y - coverage.size.y);
  Image& image = entry->second;
  image.area = {bottomLeft / em, (bottomLeft + Vec2(coverage.size)) / em};
  // The function holds its own copy of the coverage, so the bitmap can be made after this call has
  // returned.
  image.texture = {_textureKeyBase ^ key, coverage.size, [coverage] { return coverage.ToBitmap(); }};
  return image;
}

}  // namespace Ostrel
