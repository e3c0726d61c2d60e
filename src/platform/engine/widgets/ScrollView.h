// Lets the player drag its child "Content" along one axis, with inertia and elastic ends.
#pragma once

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/scene/Component.h"

namespace Ostrel {

class ScrollView : public Component, public IDragHandler {
 public:
  /// Raised whenever the content has moved, whoever moved it.
  Event<> OnScrolled;

  Node& Content() const { return *_content; }

  /// Whether the player may scroll. Code always can.
  bool IsScrollable() const { return _scrollable; }
  void SetScrollable(bool scrollable) { _scrollable = scrollable; }
  bool IsDragging() const { return _dragging; }
  void StopMovement() { _velocity = 0; }

  /// How far the content can travel.
  float Range() const;
  /// 0 shows the content's bottom or left end, 1 its top or right end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// The normalised position that brings a node of the content as near to the middle as it can come.
  float PositionCentering(const Node& node) const;

  void TurnWheel(float steps);

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnDisable() override { _dragging = false; }

 private:
  bool AcceptsDrag(Vec2 direction) const override;
  void OnBeginDrag(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch&) override { _dragging = false; }
  void OnUpdate() override;

  void Coast(float seconds);
  /// How far the view's low edge lies beyond the content's.
  float Offset() const;
  void SetOffset(float offset);
  float Clamped(float offset) const;

  Part<Node> _content{this, "Content"};
  int _axis = 1;
  bool _scrollable = true, _inertia = true, _elastic = true, _dragging = false;
  float _velocity = 0, _lastOffset = 0, _grabbedAt = 0;
};

}  // namespace Ostrel
