/*
 * Turns text into a layout of glyphs in canvas units, and turns layouts into textured quads on a
 * draw list. Layout hands the text to a paragraph that fits it into the box; Draw and DrawGlow
 * then ask the fonts for glyph images at a raster size and place them. The display's scale matters
 * only to Draw, so one layout can be drawn at several scales.
 */
#include "platform/engine/graphics/Typesetter.h"

#include <algorithm>

#include "platform/engine/graphics/text/Font.h"
#include "platform/engine/graphics/text/Paragraph.h"

namespace Ostrel {

namespace {
// Must stay in ascending order, because the search takes the first size that is large enough.
constexpr std::array kRasterSizes{16, 22, 30, 42, 58, 80, 112, 156, 220};
/// A little finer than the screen keeps letters sharp between whole pixels.
constexpr float kOversampling = 1.25f;
constexpr int kGlowRasterSize = 30;

/// Only coarse steps, so that a label that pops or pulses is not rasterised again on the way.
float ZoomOf(const Transform& transform) {
  // The larger axis decides, so that a label stretched one way stays sharp along it.
  const float zoom = std::max(transform.Scale().x, transform.Scale().y);
  return zoom < 0.6f ? 0.5f : zoom < 1.5f ? 1 : zoom < 3 ? 2 : 4;
}

int RasterSizeFor(float pixelsPerEm) {
  for (const int size : kRasterSizes) {
    // 48 pixels per em ask for 60 and get 80. Requests beyond the last size use the largest, which
    // is then drawn enlarged.
    if (static_cast<float>(size) >= pixelsPerEm * kOversampling) return size;
  }
  return kRasterSizes.back();
}

// Converts a length in canvas units to quarters of a raster pixel, at most one em. An outline of 3
// at size 48, rasterised at 80, is 5 pixels and gives 20.
int QuarterPixels(float length, const TextStyle& style, int pixelsPerEm) {
  return static_cast<int>(
      std::lround(4 * std::clamp(length / style.size, 0.f, 1.f) * static_cast<float>(pixelsPerEm)));
}

Transform PlacementOf(const Glyph& glyph, const Transform& transform) {
  const Vec2 middle = glyph.bounds.Center();
  Transform motion = glyph.motion;
  // Moves the origin so that the glyph's middle stays put: doubling about a middle at x = 10 would
  // carry it to 20, so the origin shifts by -10.
  motion.origin += middle - motion.ApplyToVector(middle);
  return transform * motion;
}

Quad QuadOf(const Rect& area, Vec2 pen, float size, const Transform& placement, Color top, Color bottom) {
  // The area is in ems relative to the pen, so the text size turns it into canvas units.
  const Vec2 low = pen + area.min * size, high = pen + area.max * size;
  return {{{placement.Apply(low), {0, 1}, bottom},
           {placement.Apply(Vec2(high.x, low.y)), {1, 1}, bottom},
           {placement.Apply(high), {1, 0}, top},
           {placement.Apply(Vec2(low.x, high.y)), {0, 0}, top}}};
}

Color FillAt(const TextStyle& style, float emsAboveBaseline) {
  if (!style.bottomColor) return style.color;
  // The gradient runs from the baseline to the height of capitals, not over each glyph's own box,
  // so tall and short letters share the same colours at the same height.
  return Lerp(*style.bottomColor, style.color, std::clamp(emsAboveBaseline / Font::kCapHeight, 0.f, 1.f));
}
}  // namespace

// The fonts stand in the order of FontWeight, whose value FontOf uses as the index.
Typesetter::Typesetter(const Theme& theme, const SpriteLibrary& sprites)
    : _theme(theme),
      _sprites(sprites),
      _fonts{std::make_unique<Font>("fonts/Mplus2-Bold.otf"),
             std::make_unique<Font>("fonts/Mplus2-Black.otf")} {}

Typesetter::~Typesetter() = default;

void Typesetter::SetPixelsPerUnit(float pixels) { _pixelsPerUnit = pixels; }

TextLayout Typesetter::Layout(std::string_view text, const TextStyle& style, const TextBox& box) {
  // The negated test also turns away a NaN size. Drawing divides by the size later.
  if (text.empty() || !(style.size > 0)) return {};
  return Paragraph(box.markup ? ReadMarkup(text, style, _theme, _sprites) : ReadPlainText(text, style),
                   [this](const TextStyle& used) -> Font& { return FontOf(used); })
      .FitInto(box);
}

void Typesetter::Draw(const TextLayout& layout, const Transform& transform, Color tint, DrawList& list) {
  if (tint.a <= 0) return;
  // Each layer covers the whole text before the next begins; otherwise a letter's outline would
  // paint over the fill of its neighbour.
  for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Fill})
    DrawLayer(layer, layout, transform, tint, list);
  // Inline sprites come last, and take only the alpha of the tint, so coloured text does not
  // recolour them.
  for (const Glyph& glyph : layout.glyphs) {
    if (glyph.sprite)
      list.AddSprite(*glyph.sprite, PlacementOf(glyph, transform), glyph.bounds,
                     Color().WithAlpha(tint.a) * glyph.tint);
  }
}

void Typesetter::DrawLayer(Layer layer, const TextLayout& layout, const Transform& transform, Color tint,
                           DrawList& list) {
  const float pixelsPerUnit = _pixelsPerUnit * ZoomOf(transform);
  const bool fill = layer == Layer::Fill;
  for (const Glyph& glyph : layout.glyphs) {
    const TextStyle& style = layout.styles[glyph.style];
    // The shadow is the outline's image in the outline's colour, moved down by this much. Without
    // an outline it has the plain letter's shape.
    const float drop = layer == Layer::Shadow ? style.shadow : 0;
    if (glyph.sprite || (layer == Layer::Shadow && drop <= 0) ||
        (layer == Layer::Outline && style.outline <= 0))
      continue;

    const int pixelsPerEm = RasterSizeFor(style.size * pixelsPerUnit);
    const auto& [texture, area] = FontOf(style).ImageOf(
        {glyph.character, pixelsPerEm, fill ? 0 : QuarterPixels(style.outline, style, pixelsPerEm)});
    const Color shade = tint * glyph.tint;
    // The fill's colour is sampled at the top and bottom edges of the image, and the quad blends
    // between them.
    const Color top = (fill ? FillAt(style, area.max.y) : style.outlineColor) * shade;
    const Color bottom = (fill ? FillAt(style, area.min.y) : style.outlineColor) * shade;
    list.AddQuad(&texture, QuadOf(area, glyph.pen - Vec2(0, drop), style.size, PlacementOf(glyph, transform),
                                  top, bottom));
  }
}

void Typesetter::DrawGlow(const TextLayout& layout, const Transform& transform, Color color, float radius,
                          DrawList& list) {
  for (const Glyph& glyph : layout.glyphs) {
    if (glyph.sprite) continue;
    const TextStyle& style = layout.styles[glyph.style];
    // The halo is measured from the letter's edge, so the outline's width is added. Outline 2 and
    // radius 4 at size 48 make 3.75 pixels, or 15 quarters.
    const int spread = QuarterPixels(style.outline + radius, style, kGlowRasterSize);
    const auto& [texture, area] = FontOf(style).ImageOf({glyph.character, kGlowRasterSize, spread, true});
    const Color light = color * glyph.tint;
    list.AddQuad(&texture, QuadOf(area, glyph.pen, style.size, PlacementOf(glyph, transform), light, light));
  }
}

}  // namespace Ostrel
