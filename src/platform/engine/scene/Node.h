// One object of the scene: a rectangle placed in its parent, with children and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

namespace Ostrel {

class Component;
class LayoutGroup;
struct TemplateElement;

enum class SortingLayer { Background, Default, Tutorials, Popups, Overlay };

/// Lifts a subtree out of the tree's order, for drawing and touches alike. Higher is in front.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  auto operator<=>(const Sorting&) const = default;
};

enum class Search { ActiveOnly, IncludeInactive };

class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _style.tag; }
  void SetTag(std::string tag) { _style.tag = std::move(tag); }

  // The tree.

  Node* Parent() const { return _parent; }
  size_t ChildCount() const { return _children.size(); }
  Node& Child(size_t index) const;
  /// A snapshot, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  bool IsWithin(const Node& ancestor) const;

  Node& AddChild(std::string name = {});
  /// Builds assets/templates/`path`.xml as the last child.
  Node& Instantiate(std::string_view path);
  /// The same, giving the component `T` of its root.
  template <class T>
  T& Instantiate(std::string_view path) {
    return Instantiate(path).Get<T>();
  }
  /// Copies this subtree as it looks now; behaviours start afresh.
  Node& CloneInto(Node& parent) const;

  enum class Keep { WorldPlacement, LocalPlacement };
  void SetParent(Node& parent, Keep keep = Keep::WorldPlacement);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void BringToFront() { SetSiblingIndex(SIZE_MAX); }

  /// The nearest descendant of that name; "Header/Title" looks for one below the other.
  Node* Find(std::string_view path) const;
  /// The same, but throws when there is none.
  Node& At(std::string_view path) const;

  // Life.

  bool IsActive() const { return _style.active; }
  bool IsActiveInTree() const { return _activeInTree; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Hides the children at once and destroys them.
  void DestroyChildren();
  /// Moves this subtree out of its scene, so that it survives every load.
  void KeepAcrossScenes();

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    AddAndStart(component);
    return *component;
  }
  template <class T>
  T* TryGet() const {
    return static_cast<T*>(FindOwn(&CastTo<T>));
  }
  template <class T>
  T& Get() const {
    T* component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& component : _components) {
      if (void* found = CastTo<T>(*component)) all.push_back(static_cast<T*>(found));
    }
    return all;
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* FindInParents() const {
    T* own = TryGet<T>();
    return own || !_parent ? own : _parent->FindInParents<T>();
  }
  /// On this node and below it, depth first.
  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> typed;
    for (void* found : FindBelow(&CastTo<T>, search, SIZE_MAX)) typed.push_back(static_cast<T*>(found));
    return typed;
  }
  template <class T>
  T* FindInChildren(Search search = Search::ActiveOnly) const {
    const auto found = FindBelow(&CastTo<T>, search, 1);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }

  // Placement. Anchors and the pivot are fractions, from (0, 0) at the bottom left to (1, 1).

  /// The pivot's offset from the anchor.
  Vec2 Position() const { return _place.position; }
  void SetPosition(Vec2 position) { _place.position = position; }
  Vec2 Scale() const { return _place.scale; }
  void SetScale(Vec2 scale) { _place.scale = scale; }
  void SetScale(float scale) { _place.scale = Vec2(scale); }
  /// Degrees, counter-clockwise.
  float Rotation() const { return _place.rotation; }
  void SetRotation(float degrees) { _place.rotation = degrees; }
  Vec2 Pivot() const { return _place.pivot; }
  void SetPivot(Vec2 pivot) { _place.pivot = pivot; }
  /// Anchors that differ on an axis stretch the node with its parent.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  /// Sets the edges of the stretched axes in from the anchors.
  void SetMargins(Insets margins);
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

  /// The node's rectangle around its pivot.
  Rect LocalRect() const { return {-_place.pivot * _size, (1.f - _place.pivot) * _size}; }
  /// The pivot in the parent's space, whatever the anchors.
  Vec2 LocalPosition() const { return AnchorPoint() + _place.position; }
  void SetLocalPosition(Vec2 position) { _place.position = position - AnchorPoint(); }
  Transform LocalTransform() const { return Transform::From(LocalPosition(), _place.rotation, _place.scale); }

  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

  // Looks and touches; each holds for the whole subtree.

  float Alpha() const { return _style.alpha; }
  void SetAlpha(float alpha) { _style.alpha = alpha; }
  /// Scales the picture only, so that a pressed button fights no tween and keeps its touch area.
  float PressScale() const { return _pressScale; }
  void SetPressScale(float scale) { _pressScale = scale; }
  /// Among siblings a higher z is in front; equals keep their order.
  float Z() const { return _style.z; }
  void SetZ(float z) { _style.z = z; }
  const std::optional<Sorting>& GetSorting() const { return _style.sorting; }
  void SetSorting(std::optional<Sorting> sorting) { _style.sorting = sorting; }
  void SetClipsChildren(bool clips) { _style.clips = clips; }
  /// Off lets touches pass through the subtree, however visible it is.
  bool IsTouchable() const { return _style.touchable; }
  void SetTouchable(bool touchable) { _style.touchable = touchable; }

  /// Whether this node's own rectangle stops touches, as buttons and backdrops do.
  void SetBlocksTouches(bool blocks) { _style.blocks = blocks; }
  bool IgnoresLayout() const { return _style.ignoresLayout; }
  void SetIgnoresLayout(bool ignores);

  /// The template file and line that this node came from, or else its name.
  std::string Origin() const;

 private:
  friend class Component;
  friend class DrawOrder;
  friend class LayoutGroup;
  friend class Stage;
  friend class TemplateLibrary;

  struct Placement {
    Vec2 position{0}, scale{1}, pivot{0.5f}, anchorMin{0.5f}, anchorMax{0.5f};
    /// The size beyond the span of the anchors.
    Vec2 extraSize{0};
    float rotation = 0;
  };
  struct Style {
    std::string tag;
    std::optional<Sorting> sorting;
    float alpha = 1, z = 0;
    bool active = true, touchable = true, blocks = false, clips = false, ignoresLayout = false;
  };

  using Caster = void* (*)(Component&);
  template <class T>
  static void* CastTo(Component& component) {
    return dynamic_cast<T*>(&component);
  }
  void* FindOwn(Caster cast) const;
  std::vector<void*> FindBelow(Caster cast, Search search, size_t limit) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  void Attach(std::shared_ptr<Component> component);
  void AddAndStart(std::shared_ptr<Component> component);
  void Adopt(std::shared_ptr<Node> child);
  std::shared_ptr<Node> LeaveParent();
  std::shared_ptr<Node> Share() { return std::static_pointer_cast<Node>(shared_from_this()); }
  /// The components of the subtree, children before parents.
  void CollectComponents(std::vector<std::shared_ptr<Component>>& components) const;
  void MarkActivity();
  void RefreshActivity();
  void End(bool abandoned);

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void ResolveSize();
  void InvalidateParentLayout() const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Placement _place;
  Vec2 _size{0};
  Style _style;
  float _pressScale = 1;
  bool _activeInTree = false;
  LayoutGroup* _layout = nullptr;
  const TemplateElement* _source = nullptr;
};

}  // namespace Ostrel
