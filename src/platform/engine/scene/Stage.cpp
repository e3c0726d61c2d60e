/*
 * Keeps one tree of nodes whose root has two halves, the loaded scene and what outlives it, and
 * runs the steps that each frame takes on that tree. Components enter the update list through
 * `ListForUpdates` and leave it in `Update`. Nodes to be destroyed wait as handles until
 * `FlushDestroyed` hands them to `DestroyNow`, the way by which scenes are unloaded too.
 */
#include "platform/engine/scene/Stage.h"

#include "platform/base/Runtime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/DrawOrder.h"
#include "platform/engine/widgets/LayoutGroup.h"

namespace Ostrel {

namespace {
/// More than layouts are ever nested; ends a pass in which two of them keep resizing each other.
constexpr int kMaxLayoutRounds = 16;

Node& AddFullSizeChild(Node& parent, const char* name) {
  Node& child = parent.AddChild(name);
  child.SetAnchors({0, 0}, {1, 1});
  return child;
}

void CancelAbandonedTasks() {
  Runtime::Current().Tasks().CancelWhere([](const Object& owner) { return owner.IsAbandoned(); });
}

size_t CountNodes(const Node& node) {
  size_t count = 1;
  for (const Node* child : node.Children()) count += CountNodes(*child);
  return count;
}
}  // namespace

Stage::Stage(Vec2Int pixelSize) : _root(std::make_shared<Node>("Canvas")) {
  _root->_activeInTree = true;
  _scene = &AddFullSizeChild(*_root, "Scene");
  _persistent = &AddFullSizeChild(*_root, "Persistent");
  Resize(pixelSize);
}

void Stage::Abandon() {
  // Ends the whole tree before the children are freed; each list is moved out of its node first,
  // so a destructor that looks at the tree finds it empty.
  _root->End(true);
  _updating.clear();
  for (Node* half : {_scene, _persistent}) std::exchange(half->_children, {}).clear();
}

Stage& Stage::Current() { return Engine::Current().GetStage(); }

void Stage::Resize(Vec2Int pixelSize) {
  _pixelSize = glm::max(pixelSize, Vec2Int(1));
  const Vec2 pixels(_pixelSize);
  // The larger ratio wins, so the whole design size stays visible. A window of 1920 x 1080 gives
  // max(0.5625, 1.78), a view of about 3413 x 1920 and a canvas cut to 1440.
  const Vec2 viewSize = pixels * std::max(kDesignSize.x / pixels.x, kDesignSize.y / pixels.y);
  _view = Rect::Around({0, 0}, viewSize);
  _root->SetSize({std::min(viewSize.x, kMaxCanvasWidth), viewSize.y});
  OnViewChanged();
}

Vec2 Stage::PixelToWorld(Vec2 pixel) const {
  return Vec2(_view.min.x, _view.max.y) + Vec2(pixel.x, -pixel.y) / PixelsPerUnit();
}

Vec2 Stage::WorldToPixel(Vec2 world) const {
  return Vec2(world.x - _view.min.x, _view.max.y - world.y) * PixelsPerUnit();
}

std::vector<Node*> Stage::HitTest(Vec2 world) const { return DrawOrder::HitTest(*_root, world); }

void Stage::ResolveLayouts() {
  for (int round = 0; round < kMaxLayoutRounds && !_staleLayouts.empty(); ++round) {
    // Arranging may list layouts again. They go into the fresh list and get their turn in the next
    // round.
    for (const auto& layout : std::exchange(_staleLayouts, {})) {
      if (layout) layout->ArrangeNow();
    }
  }
}

size_t Stage::NodeCount() const { return CountNodes(*_root); }

void Stage::ListForUpdates(Component& component) {
  _updating.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
}

void Stage::Update() {
  // The count is taken once, so a component listed during this pass is first updated in the next
  // one. The index stays valid when the vector grows.
  for (size_t i = 0, count = _updating.size(); i < count; ++i) {
    if (_updating[i]->_running) _updating[i]->Update();
  }
  // The flag must match the list, or a component dropped here could not tell that it needs listing
  // again.
  std::erase_if(_updating, [](const auto& component) {
    component->_listedForUpdates = component->_running && component->_updates;
    return !component->_listedForUpdates;
  });
}

void Stage::FlushDestroyed() {
  // Callbacks may doom further nodes, hence the loop until none are left.
  while (!_doomed.empty()) {
    for (const auto& node : std::exchange(_doomed, {})) {
      if (node) DestroyNow(*node, false);
    }
  }
}

void Stage::UnloadScene() {
  for (Node* node : _scene->Children()) DestroyNow(*node, true);
  for (const auto& remnant : std::exchange(_remnants, {})) {
    if (const auto component = remnant.lock()) component->End(true);
  }
  CancelAbandonedTasks();
}

void Stage::UnloadScene(Node& root) {
  DestroyNow(root, true);
  CancelAbandonedTasks();
}

void Stage::DestroyNow(Node& node, bool abandoned) {
  std::vector<std::shared_ptr<Component>> components;
  node.CollectComponents(components);
  for (const auto& component : components) component->Retire();
  // Must be asked while the node still has its parent.
  if (!abandoned && node.IsWithin(*_scene)) {
    std::erase_if(_remnants, [](const auto& remnant) { return remnant.expired(); });
    _remnants.insert(_remnants.end(), components.begin(), components.end());
  }
  node.LeaveParent()->End(abandoned);
}

template <class Callback>
void Stage::NotifyAll(Callback callback) {
  std::vector<std::shared_ptr<Component>> components;
  _root->CollectComponents(components);
  // Whether a component runs is checked just before its call, because an earlier callback may have
  // stopped it.
  for (const auto& component : components) {
    if (component->_running) component->Guarded([&] { callback(*component); });
  }
}

void Stage::NotifyPause(bool paused) {
  NotifyAll([=](Component& component) { component.OnPause(paused); });
}

void Stage::NotifyFocus(bool focused) {
  NotifyAll([=](Component& component) { component.OnFocus(focused); });
}

void Stage::NotifyQuit() {
  NotifyAll([](Component& component) { component.OnQuit(); });
}

}  // namespace Ostrel
