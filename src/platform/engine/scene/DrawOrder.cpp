/*
 * Walks the tree, parents first, into a flat list of entries that carry the transform, alpha,
 * sorting and clip gathered on the way down. Drawing reads the list forwards, so later entries
 * cover earlier ones. Hit testing builds a list of its own and reads it backwards, so the
 * frontmost node comes first.
 */
#include "platform/engine/scene/DrawOrder.h"

#include <algorithm>
#include <ranges>

#include "platform/engine/graphics/DrawList.h"

namespace Ostrel {

namespace {
/// A fingertip: a smaller node still catches touches in a square of this size.
constexpr float kMinTouchSize = 120;

bool Catches(const DrawOrder::Entry& entry, Vec2 world) {
  if ((entry.clip && !entry.clip->Contains(world)) || entry.transform.Determinant() == 0) return false;
  const Rect rect = entry.node->LocalRect();
  // The minimum is turned into local units: at scale 2 it is 60, which is 120 in the world. Scales
  // below 1 count as 1, so a shrunken node's touch square shrinks with it.
  const Vec2 minSize = kMinTouchSize / glm::max(entry.transform.Scale(), Vec2(1));
  return Rect::Around(rect.Center(), glm::max(rect.Size(), minSize))
      .Contains(entry.transform.Inverse().Apply(world));
}
}  // namespace

const std::vector<DrawOrder::Entry>& DrawOrder::Visible(Node& root) {
  Collect(root, Purpose::Drawing);
  return _entries;
}

void DrawOrder::Draw(Node& root, DrawList& list) {
  std::optional<Rect> clip;
  for (const Entry& entry : Visible(root)) {
    for (const auto& component : entry.node->_components) {
      if (!component->_draws || !component->_running) continue;
      if (clip != entry.clip) list.SetClip(clip = entry.clip);
      component->Guarded(
          [&] { component->Draw({list, entry.transform, entry.node->LocalRect(), entry.alpha}); });
    }
  }
}

std::vector<Node*> DrawOrder::HitTest(Node& root, Vec2 world) {
  DrawOrder order;
  order.Collect(root, Purpose::Touching);
  std::vector<Node*> hits;
  for (auto entry = order._entries.rbegin(); entry != order._entries.rend(); ++entry) {
    if (Catches(*entry, world)) hits.push_back(entry->node);
  }
  return hits;
}

void DrawOrder::Collect(Node& root, Purpose purpose) {
  _entries.clear();
  Visit(root, {}, purpose);
  // The sort must be stable, because entries of equal sorting rely on the tree's order.
  if (!std::ranges::is_sorted(_entries, {}, &Entry::sorting)) {
    std::ranges::stable_sort(_entries, {}, &Entry::sorting);
  }
}

void DrawOrder::Visit(Node& node, const Entry& parent, Purpose purpose) {
  const auto& style = node._style;
  const bool drawing = purpose == Purpose::Drawing;
  if (!style.active || (drawing ? style.alpha <= 0 : !style.touchable)) return;

  // A node with its own sorting also drops the inherited clip, so a lifted subtree is not cut off
  // by the ancestors it rises above.
  Entry entry{&node, parent.transform * node.LocalTransform(), style.sorting.value_or(parent.sorting),
              parent.alpha * std::min(style.alpha, 1.f), style.sorting ? std::nullopt : parent.clip};
  if (drawing && node._pressScale != 1) {
    // Scales around the centre, not the pivot: at 0.9 a centre of x = 50 goes to 45, and the shift
    // of 5 brings it back.
    const Vec2 center = node.LocalRect().Center();
    entry.transform =
        entry.transform * Transform::From(center * (1 - node._pressScale), 0, Vec2(node._pressScale));
  }
  if (drawing ? !node._components.empty() : style.blocks) _entries.push_back(entry);
  if (node._children.empty()) return;

  // The entry is already stored, so the clip applies to the children and not to the node itself.
  if (style.clips) {
    const Rect bounds = entry.transform.Apply(node.LocalRect());
    entry.clip = entry.clip ? entry.clip->Intersection(bounds) : bounds;
  }
  if (std::ranges::is_sorted(node._children, {}, &Node::Z)) {
    for (const auto& child : node._children) Visit(*child, entry, purpose);
  } else {
    auto children = node.Children();
    std::ranges::stable_sort(children, {}, &Node::Z);
    for (Node* child : children) Visit(*child, entry, purpose);
  }
}

}  // namespace Ostrel
