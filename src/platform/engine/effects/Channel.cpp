/*
 * On each call Drive reads the property back from the node, finds out whether someone else has set
 * it since the last write, combines the asked value with the node's own and writes the result;
 * Release undoes this. Both compare the node's present value exactly with the last one written, so
 * Read and Write must agree for each property.
 */
#include "platform/engine/effects/Channel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/engine/scene/Stage.h"
#include "platform/engine/widgets/Image.h"

namespace Ostrel {

namespace {
// Numbers that a property does not use stay 0, so that whole values can be compared.
ChannelValue Read(const Node& node, NodeProperty property) {
  switch (property) {
    case NodeProperty::Move:
      return {{node.Position().x, node.Position().y}};
    case NodeProperty::Rotation:
      return {{node.Rotation()}};
    case NodeProperty::Scale:
      return {{node.Scale().x, node.Scale().y}};
    case NodeProperty::Alpha:
      return {{node.Alpha()}};
    case NodeProperty::Fill:
      return {{node.Get<Image>().Fill()}};
    case NodeProperty::Color: {
      const Color color = node.Get<Graphic>().GetColor();
      return {{color.r, color.g, color.b, color.a}};
    }
    case NodeProperty::Sprite:
      return {.sprite = node.Get<Image>().GetSprite()};
    case NodeProperty::Active:
      return {{node.IsActive() ? 1.f : 0.f}};
  }
  return {};
}

void Write(Node& node, NodeProperty property, const ChannelValue& value) {
  const auto& [x, y, z, w] = value.numbers;
  switch (property) {
    case NodeProperty::Move:
      return node.SetPosition({x, y});
    case NodeProperty::Rotation:
      return node.SetRotation(x);
    case NodeProperty::Scale:
      return node.SetScale({x, y});
    case NodeProperty::Alpha:
      return node.SetAlpha(x);
    case NodeProperty::Fill:
      return node.Get<Image>().SetFill(x);
    case NodeProperty::Color:
      return node.Get<Graphic>().SetColor({x, y, z, w});
    case NodeProperty::Sprite:
      return node.Get<Image>().SetSprite(value.sprite);
    case NodeProperty::Active:
      return node.SetActive(x != 0);
  }
}
}  // namespace

void Channel::Drive(Node& node, ChannelValue value, Steps steps) {
  const ChannelValue current = Read(node, _property);
  // The first drive counts as placed too. With an own position of 100, asking for 5 writes 105; if
  // code then sets 200, the next drive finds 200 instead of 105, takes it as the node's own and
  // writes 205.
  const bool placedMeanwhile = !std::exchange(_driven, true) || current != _written;
  if (placedMeanwhile) _own = current;
  for (const int axis : {0, 1}) {
    if (_property == NodeProperty::Move || _property == NodeProperty::Rotation)
      value.numbers[axis] += _own.numbers[axis];
    if (_property == NodeProperty::Scale) value.numbers[axis] *= _own.numbers[axis];
  }
  const bool moving = value != std::exchange(_asked, value);
  // Holding back leaves _written alone, so small shifts add up: at 0.3 pixels a frame, 0.3, 0.6
  // and 0.9 are held back and 1.2 is written. A value asked for twice running is not moving, and
  // is written exactly.
  if (steps == Steps::ByPixels && !placedMeanwhile && moving && WithinAPixel(node, value)) return;
  _written = value;
  Write(node, _property, value);
}

bool Channel::WithinAPixel(const Node& node, const ChannelValue& value) const {
  const Vec2 shown{_written.numbers[0], _written.numbers[1]}, asked{value.numbers[0], value.numbers[1]};
  const float pixelsPerUnit = Stage::Current().PixelsPerUnit();
  if (_property == NodeProperty::Move) {
    const Vec2 shift = asked - shown;
    const Node* parent = node.Parent();
    return glm::length(parent ? parent->WorldTransform().ApplyToVector(shift) : shift) * pixelsPerUnit < 1;
  }
  // A turn or a swell shifts the corners of what the node shows, which is all that it shows when it holds
  // nothing else and draws nothing beyond them.
  const Rect rect = node.LocalRect();
  if ((_property != NodeProperty::Rotation && _property != NodeProperty::Scale) || node.ChildCount() > 0 ||
      rect.Area() <= 0 || std::ranges::any_of(node.GetAll<Graphic>(), std::not_fn(&Graphic::StaysWithinRect)))
    return false;
  const Transform world = node.WorldTransform();
  float farthest = 0;
  for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    if (_property == NodeProperty::Rotation) {
      // Along the arc, which is longer than the shift.
      farthest = std::max(farthest,
                          glm::length(world.ApplyToVector(corner)) * ToRadians(std::abs(asked.x - shown.x)));
    } else {
      // The world transform already contains the shown scale, so it is divided out: going from 2
      // to 2.02 shifts a corner by a hundredth of its present distance. A shown scale of 0 allows
      // no such division, and the new value is written at once.
      if (shown.x == 0 || shown.y == 0) return false;
      farthest = std::max(farthest, glm::length(world.ApplyToVector(corner * (asked - shown) / shown)));
    }
  }
  return farthest * pixelsPerUnit < 1;
}

void Channel::Release(Node& node) {
  // A value that someone else has set since the last write stays.
  if (std::exchange(_driven, false) && Read(node, _property) == _written) Write(node, _property, _own);
}

}  // namespace Ostrel
