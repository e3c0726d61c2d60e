/*
 * Edits text at its end only: typing appends and Backspace removes the last character. The label
 * holds the text, and changes pass through `SetText`, which keeps the limit, the placeholder and
 * the event in step. Each field listens to the shared text and key events, and `_focused` decides
 * whether it acts on them.
 */
#include "platform/engine/widgets/TextField.h"

#include "platform/base/Runtime.h"
#include "platform/engine/templates/Attributes.h"
#include "platform/engine/widgets/Image.h"

namespace Ostrel {

namespace {
constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 5;

// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

/// Cuts UTF-8 text to at most `length` characters.
void Truncate(std::string& text, int length) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Cuts at the start of the first character too many. "héy" with a length of 2 is cut before
    // the y and keeps three bytes.
    if (StartsCharacter(text[i]) && length-- == 0) return text.resize(i);
  }
}
}  // namespace

void TextField::SetText(std::string text) {
  if (_maxLength > 0) Truncate(text, _maxLength);
  // Compared before the label takes the new text, since afterwards the two would always match.
  const bool changed = text != Text();
  if (_placeholder) _placeholder->SetActive(text.empty());
  _label->SetPlainText(text);
  if (changed) OnValueChanged(text);
}

void TextField::Configure(const Attributes& attributes) { _maxLength = attributes.Integer("maxLength"); }

void TextField::OnCreate() {
  GetNode().SetBlocksTouches(true);
  _caret = _label->GetNode().AddChild("Caret");
  _caret->SetSize({kCaretWidth, _label->Style().size});
  _caret->SetAlpha(0);
  _caret->Add<Image>().SetColor(_label->Style().color);
  Listen(TouchInput::Current().OnText, [this](const std::string& text) { Type(text); });
  Listen(TouchInput::Current().OnKey, [this](const std::string& key) { PressKey(key); });
  // Puts the template's own text through the limit, sets the placeholder and turns markup off.
  SetText(Text());
}

void TextField::OnUpdate() {
  const auto& touch = TouchInput::Current().GetTouch();
  // Looked up when a touch begins, so a press on anything else takes the focus away at once.
  if (touch && touch->phase == TouchPhase::Began)
    _focused = PointerRouter::PressHandlerAt(touch->position) == this;
  // Shown for the first half of each second of game time.
  _caret->SetAlpha(_focused && std::fmod(GameTime(), kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
  if (!_focused) return;
  const auto& glyphs = _label->Layout().glyphs;
  _caret->SetPosition({glyphs.empty() ? 0 : glyphs.back().bounds.max.x + kCaretWidth, 0});
}

void TextField::Type(const std::string& text) {
  if (_focused && IsRunning()) SetText(Text() + text);
}

void TextField::PressKey(const std::string& key) {
  if (!_focused || !IsRunning()) return;
  std::string text = Text();
  if (key == "Return") OnSubmit(text);
  if (key != "Backspace" || text.empty()) return;
  while (text.size() > 1 && !StartsCharacter(text.back())) text.pop_back();
  // The loop above took the trailing bytes and this takes the first one, so "é" goes as a whole
  // and no broken UTF-8 is left.
  text.pop_back();
  SetText(std::move(text));
}

}  // namespace Ostrel
