#include "platform/engine/effects/Channel.h"

#include <utility>

#include "platform/engine/widgets/Image.h"

namespace Ostrel {

namespace {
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

void Channel::Drive(Node& node, ChannelValue value) {
  const ChannelValue current = Read(node, _property);
  if (!std::exchange(_driven, true) || current != _written) _own = current;
  for (const int axis : {0, 1}) {
    if (_property == NodeProperty::Move || _property == NodeProperty::Rotation)
      value.numbers[axis] += _own.numbers[axis];
    if (_property == NodeProperty::Scale) value.numbers[axis] *= _own.numbers[axis];
  }
  _written = value;
  Write(node, _property, value);
}

void Channel::Release(Node& node) {
  if (std::exchange(_driven, false) && Read(node, _property) == _written) Write(node, _property, _own);
}

}  // namespace Ostrel
