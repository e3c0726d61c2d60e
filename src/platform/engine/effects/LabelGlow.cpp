/*
 * Has the typesetter draw a glow around the laid-out text of the label inside, and draws nothing
 * while that label is missing or not running.
 */
#include "platform/engine/effects/LabelGlow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void LabelGlow::Configure(const Attributes& attributes) {
  _radius = attributes.Number("radius", 60);
  SetColor(attributes.GetColor("color"));
}

void LabelGlow::Draw(const DrawContext& context) {
  if (!_label || !_label->IsRunning()) return;
  const Node& node = _label->GetNode();
  Color color = ColorIn(context);
  color.a *= node.Alpha() * _label->Alpha();
  // The glow is placed about the center of the label's rect.
  const Transform transform = node.WorldTransform() * Transform{.origin = node.LocalRect().Center()};
  Engine::Current().GetTypesetter().DrawGlow(_label->Layout(), transform, color, _radius, context.list);
}

}  // namespace Ostrel
