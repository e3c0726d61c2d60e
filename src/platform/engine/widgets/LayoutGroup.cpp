/*
 * Places the children of rows, columns and grids. `Invalidate` puts a group on the stage's list of
 * stale layouts, and `ArrangeNow` does the work: it picks the children, asks `Arrange` for their
 * cells, fits the node if it hugs them and then moves them. The subclasses only size children and
 * compute cells, so alignment in the node, padding and the turn from y down to y up live in one
 * place.
 */
#include "platform/engine/widgets/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

namespace {
Vec2 LargestOf(const std::vector<Node*>& children) {
  Vec2 largest(0);
  for (const Node* child : children) largest = glm::max(largest, child->Size());
  return largest;
}
}  // namespace

void LayoutGroup::Invalidate() {
  // `exchange` returns the old flag, so a group that is already stale is not listed twice.
  if (!std::exchange(_stale, true)) Stage::Current()._staleLayouts.emplace_back(this);
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
  _spacing = spacing;
  Invalidate();
}

void LayoutGroup::Configure(const Attributes& attributes) {
  _spacing = attributes.Vector("spacing");
  _padding = attributes.Edges("padding");
  _alignment = {attributes.Choice("align", 0.5f, {{"left", 0.f}, {"center", 0.5f}, {"right", 1.f}}),
                attributes.Choice("valign", 0.5f, {{"top", 0.f}, {"center", 0.5f}, {"bottom", 1.f}})};
  // Two bits, 1 for width and 2 for height, so "both" is 3.
  const int hug = attributes.Choice("hug", 0, {{"width", 1}, {"height", 2}, {"both", 3}});
  _hugsWidth = hug & 1;
  _hugsHeight = hug & 2;
}

void LayoutGroup::OnCreate() {
  GetNode()._layout = this;
  ArrangeNow();
}

void LayoutGroup::ArrangeNow() {
  if (!IsEnabled()) {
    // If the flag stayed set, the `Invalidate` in `OnEnable` would take the group for listed and
    // never queue it.
    _stale = false;
    return;
  }
  _stale = true;  // The changes made here must not ask for another round.
  Node& node = GetNode();
  auto children = node.Children();
  // From here on `children[i]` belongs to `cells[i]`, so `Arrange` must return one cell for each
  // child in this order.
  std::erase_if(children, [](const Node* child) { return !child->IsActive() || child->IgnoresLayout(); });
  const Vec2 padding(_padding.left + _padding.right, _padding.top + _padding.bottom);
  const Arrangement cells = Arrange(children, node.Size() - padding);

  Vec2 block(0);
  // The block starts at 0, so the farthest corner is its size.
  for (const Rect& cell : cells) block = glm::max(block, cell.max);
  node.SetSize(
      {_hugsWidth ? block.x + padding.x : node.Size().x, _hugsHeight ? block.y + padding.y : node.Size().y});

  // Reads the size again, since hugging may have changed it. In a node 400 wide with 20 of padding
  // on each side, a block of 260 leaves 100 to spare, so centred it starts at 20 + 50 = 70.
  const Vec2 start = Vec2(_padding.left, _padding.top) + (node.Size() - padding - block) * _alignment;
  for (size_t i = 0; i < children.size(); ++i) {
    // Cells have y down and pivots y up, hence the flipped pivot here and the negated y below,
    // counted from the node's top left corner.
    const Vec2 pivot = start + cells[i].At({children[i]->Pivot().x, 1 - children[i]->Pivot().y});
    children[i]->SetLocalPosition(node.LocalRect().At({0, 1}) + Vec2(pivot.x, -pivot.y));
  }
  _stale = false;
}

void LineLayout::Configure(const Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  _stretches = attributes.Flag("stretch");
  _shares = attributes.Flag("share");
  _reversed = attributes.Flag("reverse");
}

LayoutGroup::Arrangement LineLayout::Arrange(const std::vector<Node*>& children, Vec2 room) {
  const int across = 1 - _axis;
  const float count = static_cast<float>(children.size()), gap = Spacing()[_axis];
  for (Node* child : children) {
    Vec2 size = child->Size();
    if (_stretches) size[across] = room[across];
    // Three children in a room of 320 with gaps of 10 get (320 - 20) / 3 = 100 each. Without
    // children the loop doesn't run, so nothing is divided by zero.
    if (_shares) size[_axis] = (room[_axis] - gap * (count - 1)) / count;
    child->SetSize(size);
  }

  Arrangement cells(children.size());
  // Measured after the loop above, which may have resized the children.
  const float thickness = LargestOf(children)[across];
  Vec2 corner(0);
  for (size_t step = 0; step < children.size(); ++step) {
    // Reversing changes the order of placing only. Each cell is still stored at its child's own
    // index.
    const size_t i = _reversed ? children.size() - 1 - step : step;
    const Vec2 size = children[i]->Size();
    corner[across] = (thickness - size[across]) * _alignment[across];
    cells[i] = {corner, corner + size};
    corner[_axis] += size[_axis] + gap;
  }
  return cells;
}

void Grid::Configure(const Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  _columns = std::max(attributes.Integer("columns", _columns), 1);
}

LayoutGroup::Arrangement Grid::Arrange(const std::vector<Node*>& children, Vec2) {
  const Vec2 cell = LargestOf(children);
  // Fewer children than columns make a narrower block, which the group then aligns as a whole.
  const int count = static_cast<int>(children.size()), columns = std::min(_columns, count);
  Arrangement cells;
  for (int i = 0; i < count; ++i) {
    // Five children in three columns leave 2 * 3 - 5 = 1 place free in the second row. Centred,
    // that row moves right by half a cell and its gap.
    const int row = i / columns, missing = std::max(0, (row + 1) * columns - count);
    const Vec2 place = Vec2(i % columns, row) + Vec2(static_cast<float>(missing) * _alignment.x, 0);
    cells.push_back(Rect::Around(place * (cell + Spacing()) + cell / 2.f, children[i]->Size()));
  }
  return cells;
}

}  // namespace Ostrel
