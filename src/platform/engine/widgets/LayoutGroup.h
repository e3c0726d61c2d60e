// Rows, columns and grids. They place their active children again whenever one comes, goes or changes size.
#pragma once

#include "platform/engine/scene/Component.h"

namespace Ostrel {

class LayoutGroup : public Component {
 public:
  void Invalidate();
  void ArrangeNow();
  void SetSpacing(Vec2 spacing);
  Vec2 Spacing() const { return _spacing; }

 protected:
  /// The rectangles of the children, measured from the top left corner of their block, with y down.
  using Arrangement = std::vector<Rect>;

  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override { Invalidate(); }

  /// May resize the children. `room` is the size inside the padding.
  virtual Arrangement Arrange(const std::vector<Node*>& children, Vec2 room) = 0;

  /// Where the block lies in spare room, and a child across its line: 0 is left or top, 1 right or bottom.
  Vec2 _alignment{0.5f};

 private:
  Vec2 _spacing{0};
  Insets _padding;
  bool _hugsWidth = false, _hugsHeight = false, _stale = false;
};

/// Children one after the other along an axis.
class LineLayout : public LayoutGroup {
 protected:
  explicit LineLayout(int axis) : _axis(axis) {}
  void Configure(const Attributes& attributes) override;

 private:
  Arrangement Arrange(const std::vector<Node*>& children, Vec2 room) override;

  int _axis;
  bool _stretches = false, _shares = false, _reversed = false;
};

struct Row : LineLayout {
  Row() : LineLayout(0) {}
};

struct Column : LineLayout {
  Column() : LineLayout(1) {}
};

/// Cells of the largest child's size, filled row by row. A last row that is not full is aligned like the
/// block.
class Grid : public LayoutGroup {
 public:
  int Columns() const { return _columns; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Arrangement Arrange(const std::vector<Node*>& children, Vec2 room) override;

  int _columns = 2;
};

}  // namespace Ostrel
