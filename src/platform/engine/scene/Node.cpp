/*
 * Keeps the node tree together with what is derived from it: sizes, activity and stale layouts.
 * Parents own their children through shared pointers and children point back with raw ones, so
 * Adopt and LeaveParent change both sides. A new size goes down from ResolveSize to the children
 * and then to the node's own components. A change of activity is marked on the whole subtree
 * before any component hears of it. World transforms are not stored but multiplied up the parent
 * chain on each call.
 */
#include "platform/engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "platform/engine/widgets/LayoutGroup.h"

namespace Ostrel {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
  // A child can outlive its parent when someone else shares it, and would be left with a dangling
  // pointer.
  for (const auto& child : _children) child->_parent = nullptr;
}

Node& Node::Child(size_t index) const {
  if (index >= _children.size())
    throw ArgumentError(fmt::format("{}: there is no child {}.", Origin(), index));
  return *_children[index];
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
  const auto child = std::make_shared<Node>(std::move(name));
  Adopt(child);
  // Marking is enough here: the new node has no components to tell.
  child->MarkActivity();
  return *child;
}

Node& Node::Instantiate(std::string_view path) {
  return Engine::Current().Templates().Instantiate(path, *this);
}

Node& Node::CloneInto(Node& parent) const { return Engine::Current().Templates().Clone(*this, parent); }

void Node::SetParent(Node& parent, Keep keep) {
  if (parent.IsWithin(*this)) throw ArgumentError(Origin() + ": a node cannot become its own descendant.");
  // Taken before the move, while the old parent still counts. It is the node's world transform as
  // seen from the new parent.
  const Transform local = parent.WorldTransform().Inverse() * WorldTransform();
  const Vec2 size = _size;
  parent.Adopt(LeaveParent());
  if (keep == Keep::WorldPlacement) {
    // The size comes first because stretched anchors have just resolved it against the new parent.
    SetSize(size);
    SetLocalPosition(local.origin);
    // A negative determinant means the node is mirrored. The flip goes into the x scale and is
    // taken out of the x axis before its angle is measured: an x axis of (-1, 0) beside a y axis
    // of (0, 1) gives a scale of -1 and no rotation, not a turn of 180 degrees.
    const float mirror = local.Determinant() < 0 ? -1.f : 1.f;
    SetScale(local.Scale() * Vec2(mirror, 1));
    SetRotation(ToDegrees(std::atan2(mirror * local.xAxis.y, mirror * local.xAxis.x)));
  }
  RefreshActivity();
}

size_t Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(size_t index) {
  if (!_parent) return;
  const auto self = Share();
  auto& siblings = _parent->_children;
  std::erase(siblings, self);
  // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
  // Anything past the end means last.
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), self);
  InvalidateParentLayout();
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Searches level by level, inactive nodes included. The first node of the right name decides:
  // for "Header/Title", if the nearest Header has no Title, the result is null even when a deeper
  // Header has one.
  std::vector<Node*> queue = Children();
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->_name == name) return slash == path.npos ? node : node->Find(path.substr(slash + 1));
    for (const auto& child : node->_children) queue.push_back(child.get());
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw DataError(fmt::format("{}: the part \"{}\" is missing.", Origin(), path));
  return *node;
}

void Node::SetActive(bool active) {
  if (_style.active == active) return;
  _style.active = active;
  InvalidateParentLayout();
  RefreshActivity();
}

void Node::Destroy() { Stage::Current().DestroyAtEndOfFrame(*this); }

void Node::DestroyAfter(float seconds) {
  // A handle and not a bare pointer, as the node may be destroyed before the delay is over.
  IdleDelay(seconds).SharedState()->Then([node = Handle<Node>(this)] {
    if (node) node->Destroy();
  });
}

void Node::DestroyChildren() {
  for (Node* child : Children()) {
    child->SetActive(false);
    // The old children stay in the tree until the end of the frame. Without their names, Find does
    // not take them for new ones added meanwhile.
    child->SetName({});
    child->Destroy();
  }
}

void Node::KeepAcrossScenes() { SetParent(Stage::Current().Persistent()); }

void* Node::FindOwn(Caster cast) const {
  for (const auto& component : _components) {
    if (void* found = cast(*component)) return found;
  }
  return nullptr;
}

std::vector<void*> Node::FindBelow(Caster cast, Search search, size_t limit) const {
  std::vector<void*> found;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node._components) {
      if (void* match = cast(*component)) found.push_back(match);
    }
    for (const auto& child : node._children) {
      // The limit is checked between children, so one node with several matches can exceed it. The
      // starting node is searched even when it is inactive.
      if (found.size() < limit && (child->IsActive() || search == Search::IncludeInactive))
        self(self, *child);
    }
  };
  visit(visit, *this);
  return found;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw DataError(fmt::format("{}: \"{}\" has no {}.", Origin(), _name, TypeName(type)));
}

void Node::Attach(std::shared_ptr<Component> component) {
  component->_node = this;
  _components.push_back(std::move(component));
}

void Node::AddAndStart(std::shared_ptr<Component> component) {
  Attach(component);
  // Parts are bound before OnCreate, which may use them, and OnEnable can only follow once the
  // component is created.
  component->BindParts();
  component->Create();
  component->SyncEnabled();
}

void Node::Adopt(std::shared_ptr<Node> child) {
  child->_parent = this;
  _children.push_back(child);
  // Needs `_parent`, since the anchors span a share of the parent's size.
  child->ResolveSize();
  child->InvalidateParentLayout();
}

std::shared_ptr<Node> Node::LeaveParent() {
  auto self = Share();
  // Must come before `_parent` is cleared, or the old parent's layout would not hear of the loss.
  InvalidateParentLayout();
  if (_parent) std::erase(_parent->_children, self);
  _parent = nullptr;
  return self;
}

void Node::CollectComponents(std::vector<std::shared_ptr<Component>>& components) const {
  for (const auto& child : _children) child->CollectComponents(components);
  components.insert(components.end(), _components.begin(), _components.end());
}

void Node::MarkActivity() {
  // A node without a parent comes out inactive here, whatever its own flag says.
  _activeInTree = _style.active && _parent && _parent->_activeInTree;
  for (const auto& child : _children) child->MarkActivity();
}

void Node::RefreshActivity() {
  const bool before = _activeInTree;
  MarkActivity();
  if (before == _activeInTree) return;
  // Callbacks may change the tree, so the components are gathered first, and the shared pointers
  // keep them alive through the loop.
  std::vector<std::shared_ptr<Component>> components;
  CollectComponents(components);
  for (const auto& component : components) component->SyncEnabled();
}

void Node::End(bool abandoned) {
  MarkGone(abandoned);
  _layout = nullptr;
  for (const auto& component : _components) component->End(abandoned);
  for (const auto& child : _children) child->End(abandoned);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  _place.anchorMin = min;
  _place.anchorMax = max;
  ResolveSize();
}

void Node::SetMargins(Insets margins) {
  const Vec2 low(margins.left, margins.bottom), high(margins.right, margins.top);
  for (const int axis : {0, 1}) {
    if (_place.anchorMin[axis] == _place.anchorMax[axis]) continue;
    _place.extraSize[axis] = -low[axis] - high[axis];
    // With margins of 10 left and 30 right and a centred pivot, the extra width is -40 and the
    // position -10. In a parent 200 wide, stretched from 0 to 1, the node then reaches from 10 to
    // 170.
    _place.position[axis] = Lerp(low[axis], -high[axis], _place.pivot[axis]);
  }
  ResolveSize();
}

void Node::SetSize(Vec2 size) {
  // Only the difference to the anchors' span is kept. A node stretched over a parent of 200 and
  // set to 150 stores -50, and becomes 250 when the parent grows to 300.
  _place.extraSize = size - AnchorSpan();
  ResolveSize();
}

void Node::SetIgnoresLayout(bool ignores) {
  _style.ignoresLayout = ignores;
  InvalidateParentLayout();
}

Vec2 Node::AnchorSpan() const {
  return _parent ? _parent->_size * (_place.anchorMax - _place.anchorMin) : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
  if (!_parent) return Vec2(0);
  const auto along = [this](int axis) {
    const float anchor = Lerp(_place.anchorMin[axis], _place.anchorMax[axis], _place.pivot[axis]);
    // Measured from the parent's pivot: in a parent 200 wide with a centred pivot, an anchor at 1
    // lies at 100.
    return (anchor - _parent->_place.pivot[axis]) * _parent->_size[axis];
  };
  return {along(0), along(1)};
}

void Node::ResolveSize() {
  const Vec2 size = AnchorSpan() + _place.extraSize;
  // Stops the walk down where nothing changes, so children of fixed size cost little and get no
  // OnResize.
  if (size == _size) return;
  _size = size;
  if (_layout) _layout->Invalidate();
  InvalidateParentLayout();
  // By index, because `OnResize` may add nodes and components.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->ResolveSize();
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Resized();
}

void Node::InvalidateParentLayout() const {
  if (_parent && _parent->_layout) _parent->_layout->Invalidate();
}

Transform Node::WorldTransform() const {
  return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

std::string Node::Origin() const { return _source ? _source->origin : _name; }

}  // namespace Ostrel
