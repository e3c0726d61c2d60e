// The tree of all nodes: the loaded scene, and in front of it whatever survives loads.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace Ostrel {

class Stage {
 public:
  /// Everything is designed for this size; the canvas grows on one axis to match the window's shape.
  static constexpr Vec2 kDesignSize{1080, 1920};
  /// A wider window centres the canvas on its background.
  static constexpr float kMaxCanvasWidth = 1440;

  explicit Stage(Vec2Int pixelSize);

  static Stage& Current();

  Node& Root() const { return *_root; }
  /// The parent of the loaded scene's nodes. Like `Persistent` it has the canvas's size.
  Node& Scene() const { return *_scene; }
  Node& Persistent() const { return *_persistent; }

  void Resize(Vec2Int pixelSize);
  /// The part of the world that the window shows.
  Rect View() const { return _view; }
  Vec2Int PixelSize() const { return _pixelSize; }
  float PixelsPerUnit() const { return static_cast<float>(_pixelSize.y) / _view.Size().y; }
  /// Pixels count from the window's top left corner.
  Vec2 PixelToWorld(Vec2 pixel) const;
  Vec2 WorldToPixel(Vec2 world) const;
  Event<> OnViewChanged;

  /// The nodes that block touches at that point, the frontmost first.
  std::vector<Node*> HitTest(Vec2 world) const;

  /// Arranges rows, columns and grids now, and not only at the end of the frame.
  void ResolveLayouts();

  size_t NodeCount() const;

  // The steps of the engine's frame.

  void Update();
  void FlushDestroyed();
  /// Destroys the loaded scene now and cancels the waits of its coroutines.
  void UnloadScene();
  /// The same for one child of `Scene`.
  void UnloadScene(Node& root);
  /// Frees every node without a callback, while the engine is still there for their destructors.
  void Abandon();
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  friend class Component;
  friend class LayoutGroup;
  friend class Node;

  void ListForUpdates(Component& component);
  void DestroyAtEndOfFrame(Node& node) { _doomed.emplace_back(node); }
  void DestroyNow(Node& node, bool abandoned);
  template <class Callback>
  void NotifyAll(Callback callback);

  std::shared_ptr<Node> _root;
  Node* _scene;
  Node* _persistent;
  Vec2Int _pixelSize{1};
  Rect _view;
  std::vector<std::shared_ptr<Component>> _updating;
  std::vector<Handle<Node>> _doomed;
  /// Destroyed components of the scene, whose coroutines may still run and must end with it too.
  std::vector<std::weak_ptr<Component>> _remnants;
  std::vector<Handle<LayoutGroup>> _staleLayouts;
};

/// The first component of that type anywhere on the stage, or null.
template <class T>
T* FindOnStage(Search search = Search::ActiveOnly) {
  return Stage::Current().Root().FindInChildren<T>(search);
}

}  // namespace Ostrel
