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
  /// Whether all that it draws lies within its node's rectangle, as a picture that fits it does; particles
  /// and bent meshes reach beyond it.
  virtual bool StaysWithinRect() const { return false; }

 protected:
  Color ColorIn(const DrawContext& context) const { return _color.WithAlpha(_color.a * context.alpha); }

 private:
  Color _color;
};

}  // namespace Ostrel
