/*
 * Lays text out when it is first needed and keeps the result until the text, style, alignment or
 * size changes. The setters drop it through `Invalidate`. A label that hugs its text is laid out
 * again at once, because its node's size depends on the outcome.
 */
#include "platform/engine/widgets/Label.h"

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void Label::SetStyle(const TextStyle& style) {
  _style = style;
  Invalidate();
}

void Label::SetStyle(std::string_view name) {
  SetStyle(Engine::Current().GetTheme().GetStyle(name).WithSize(_style.size));
}

void Label::SetAlign(TextAlign align) {
  _box.align = align;
  Invalidate();
}

TextLayout& Label::Layout() {
  if (!_layout) {
    _box.size = glm::max(GetNode().Size(), Vec2(0));
    // Measures against the template's limit, not the node's present size. With a limit of 300, a
    // text 120 wide shrinks the node to 120, and a longer text after it may still grow to 300.
    if (_hug == Hug::Width) _box.size.x = _hugLimit.x;
    if (_hug == Hug::Height) _box.size.y = _hugLimit.y;
    _layout = Engine::Current().GetTypesetter().Layout(_text, _style, _box);
  }
  return *_layout;
}

void Label::Configure(const Attributes& attributes) {
  using enum TextAlign;
  try {
    if (attributes.Has("style")) _style = Engine::Current().GetTheme().GetStyle(attributes.Text("style"));
  } catch (const DataError& failure) {
    attributes.Fail(failure.what());
  }
  _style = _style.WithSize(attributes.Number("fontSize", _style.size));
  // A template writes a line break as a backslash and an n. Here the two characters become a real
  // one.
  _text = ReplaceAll(attributes.Text("text"), "\\n", "\n");
  _box.align = attributes.Choice("align", Center, {{"left", Left}, {"center", Center}, {"right", Right}});
  _box.wrap = attributes.Flag("wrap");
  _hug = attributes.Choice("hug", Hug::None, {{"width", Hug::Width}, {"height", Hug::Height}});
  _hugLimit = attributes.Vector("size");
  SetColor(attributes.GetColor("color"));
}

void Label::OnResize() {
  const Vec2 size = GetNode().Size();
  // The hugged axis is left out because `Invalidate` sets it. There the box holds the limit, so a
  // node that hugs a shorter text would differ from it and be laid out again for nothing.
  if ((_hug != Hug::Width && size.x != _box.size.x) || (_hug != Hug::Height && size.y != _box.size.y))
    Invalidate();
}

void Label::CopyFrom(const Component& original) {
  const auto& label = static_cast<const Label&>(original);
  _text = label._text;
  _style = label._style;
  _box = label._box;
  SetColor(label.GetColor());
}

void Label::Draw(const DrawContext& context) {
  const Color color = ColorIn(context);
  if (color.a <= 0 || _text.empty()) return;
  // Glyphs are placed from the middle of the rectangle.
  const Transform transform = context.transform * Transform{.origin = context.rect.Center()};
  Engine::Current().GetTypesetter().Draw(Layout(), transform, color, context.list);
}

void Label::Assign(std::string text, bool markup) {
  // The same text read with and without markup looks different, so both must match. Returning
  // early also keeps glyphs that other code has moved or tinted.
  if (text == _text && markup == _box.markup) return;
  _text = std::move(text);
  _box.markup = markup;
  Invalidate();
}

void Label::Invalidate() {
  // Must come before the call to `Layout` below, which would otherwise hand back the old
  // measurements.
  _layout.reset();
  if (_hug == Hug::None) return;
  const int axis = _hug == Hug::Width ? 0 : 1;
  Vec2 size = GetNode().Size();
  size[axis] = Layout().size[axis];
  GetNode().SetSize(size);
}

}  // namespace Ostrel
