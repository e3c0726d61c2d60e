/*
 * Draws a sprite or a plain rectangle from one `Look`, which templates and copies replace as a
 * whole. `Draw` first fits the sprite to the node's rectangle, then cuts that to the filled part,
 * and takes its colour from `Graphic`.
 */
#include "platform/engine/widgets/Image.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void Image::SetSprite(const Sprite* sprite) {
  _look.sprite = sprite;
  // Goes off even for a null sprite, so that clearing the sprite draws nothing instead of a
  // coloured rectangle.
  _look.plain = false;
}

void Image::SetSprite(std::string_view name) { SetSprite(&Engine::Current().Sprites().Get(name)); }

void Image::SetNativeSize() {
  if (_look.sprite) GetNode().SetSize(_look.sprite->size);
}

// Keeps the fill within 0 to 1. NaN fails the comparison too and becomes 0.
void Image::SetFill(float fill) { _look.fill = fill > 0 ? std::min(fill, 1.f) : 0; }

void Image::Configure(const Attributes& attributes) {
  using enum FillFrom;
  _look = {
      .sprite = attributes.GetSprite("sprite"),
      .plain = !attributes.Has("sprite") && attributes.Has("color"),
      .fit = attributes.Choice("fit", Fit::Stretch,
                               {{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}}),
      .blend =
          attributes.Choice("blend", Blend::Normal, {{"normal", Blend::Normal}, {"add", Blend::Additive}}),
      .fillFrom = attributes.Choice(
          "fillFrom", Left,
          {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}, {"width", Width}}),
      .fill = attributes.Number("fill", 1),
      .borderScale = attributes.Number("borderScale", 1),
  };
  SetColor(attributes.GetColor("color"));
  // A size from the template, or an anchor that fills the parent, wins over the sprite's own size.
  if (!attributes.Has("size") && !attributes.Text("anchor").starts_with("fill")) SetNativeSize();
}

void Image::CopyFrom(const Component& original) {
  const auto& image = static_cast<const Image&>(original);
  _look = image._look;
  SetColor(image.GetColor());
}

void Image::Draw(const DrawContext& context) {
  const Color color = ColorIn(context);
  if (color.a <= 0 || _look.fill <= 0) return;
  const Rect rect = Fitted(context.rect), part = FilledPart();
  const Rect filled{rect.At(part.min), rect.At(part.max)};
  if (!_look.sprite) {
    if (_look.plain) context.list.AddRect(context.transform, filled, color);
  } else if (_look.fillFrom == FillFrom::Width) {
    // The whole sprite is squeezed into the filled rectangle. The other directions pass the full
    // rectangle along with the part of it to show, so there the sprite is cut and not narrowed.
    context.list.AddSprite(*_look.sprite, context.transform, filled, color, _look.blend, {{0, 0}, {1, 1}},
                           _look.borderScale);
  } else {
    context.list.AddSprite(*_look.sprite, context.transform, rect, color, _look.blend, part,
                           _look.borderScale);
  }
}

Rect Image::Fitted(Rect rect) const {
  if (_look.fit == Fit::Stretch || !_look.sprite) return rect;
  // For a 200 by 100 rectangle and a 100 by 100 sprite the ratios are 2 and 1. Contain takes 1 and
  // gives 100 by 100, cover takes 2 and gives 200 by 200, which reaches beyond the rectangle. Both
  // stay centred.
  const Vec2 ratio = rect.Size() / _look.sprite->size;
  const float scale = _look.fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(rect.Center(), _look.sprite->size * scale);
}

// In fractions of the rectangle, with y up. A fill of 0.25 from the right gives x from 0.75 to 1.
// `Width` shares the default with `Left`.
Rect Image::FilledPart() const {
  switch (_look.fillFrom) {
    case FillFrom::Right:
      return {{1 - _look.fill, 0}, {1, 1}};
    case FillFrom::Bottom:
      return {{0, 0}, {1, _look.fill}};
    case FillFrom::Top:
      return {{0, 1 - _look.fill}, {1, 1}};
    default:
      return {{0, 0}, {_look.fill, 1}};
  }
}

}  // namespace Ostrel
