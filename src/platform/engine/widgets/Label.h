// Text in its node's rectangle. It shrinks to fit and is never clipped.
#pragma once

#include "platform/engine/graphics/Typesetter.h"
#include "platform/engine/widgets/Graphic.h"

namespace Ostrel {

class Label : public Graphic {
 public:
  const std::string& Text() const { return _text; }
  /// What a reader sees: the text without its markup.
  std::string VisibleText() const { return _box.markup ? StripMarkup(_text) : _text; }
  void SetText(std::string text) { Assign(std::move(text), true); }
  /// For text that a player typed, which must never be read as markup.
  void SetPlainText(std::string text) { Assign(std::move(text), false); }

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  /// Takes a style of the theme, but keeps the font size.
  void SetStyle(std::string_view name);
  void SetAlign(TextAlign align);
  /// The text shrinks to fit.
  bool StaysWithinRect() const override { return true; }

  /// The laid-out glyphs, which code may move and tint until the text or the size changes.
  TextLayout& Layout();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { Invalidate(); }
  void OnResize() override;
  void CopyFrom(const Component& original) override;

 private:
  /// The axis on which the node takes the size of the text, up to the size that the template gave it.
  enum class Hug { None, Width, Height };

  void Draw(const DrawContext& context) override;
  void Assign(std::string text, bool markup);
  void Invalidate();

  std::string _text;
  TextStyle _style;
  TextBox _box;
  Hug _hug = Hug::None;
  Vec2 _hugLimit{0};
  std::optional<TextLayout> _layout;
};

}  // namespace Ostrel
