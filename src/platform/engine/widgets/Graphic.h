// What images and labels share: a colour that is multiplied into them.
#pragma once

#include "platform/engine/scene/Component.h"

namespace Ostrel {

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

 protected:
  Color ColorIn(const DrawContext& context) const { return _color.WithAlpha(_color.a * context.alpha); }

 private:
  Color _color;
};

}  // namespace Ostrel
