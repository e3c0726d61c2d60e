// Flattens the tree into the one back-to-front order that drawing and hit tests share.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace Ostrel {

class DrawOrder {
 public:
  /// A node with what it inherits from its ancestors.
  struct Entry {
    Node* node;
    Transform transform;
    Sorting sorting;
    float alpha = 1;
    std::optional<Rect> clip;
  };

  /// The active nodes that are not fully transparent.
  const std::vector<Entry>& Visible(Node& root);

  void Draw(Node& root, DrawList& list);

  static std::vector<Node*> HitTest(Node& root, Vec2 world);

 private:
  enum class Purpose { Drawing, Touching };

  void Collect(Node& root, Purpose purpose);
  void Visit(Node& node, const Entry& parent, Purpose purpose);

  std::vector<Entry> _entries;
};

}  // namespace Ostrel
