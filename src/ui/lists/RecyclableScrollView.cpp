/*
 * Shows a long list through a small ring of reused rows. LoadData clears the old state, measures
 * one row, sizes the content for all records and fills the rows in view. From then on each scroll
 * or resize runs Arrange, which refills rows whose record changed and moves the pinned copy. The
 * row height must be known before anything that uses Pitch.
 */
#include "ui/lists/RecyclableScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

namespace {
constexpr Vec2 kTop{0.5f, 1};
/// Rounding must not pin a row that rests exactly at an edge.
constexpr float kEdgeTolerance = 0.5f;

void HangFromTop(Node& node) {
  const float height = node.Size().y;
  node.SetPivot(kTop);
  node.SetAnchors({0, 1}, {1, 1});
  node.SetSize({node.Parent()->Size().x, height});
}
}  // namespace

void RecyclableScrollView::Configure(const Attributes& attributes) {
  ScrollView::Configure(attributes);
  _spacing = attributes.Number("spacing");
}

void RecyclableScrollView::OnCreate() {
  ScrollView::OnCreate();
  HangFromTop(Content());
  HangFromTop(*_pinnedHolder);
  _pinnedHolder->SetActive(false);
  Listen(OnScrolled, [this] { Arrange(); });
}

void RecyclableScrollView::LoadData(std::shared_ptr<const IScrollListDataSource> source) {
  Clear();
  // The first row is made early to be measured. It has no record yet, so Arrange fills it like the
  // others.
  _rows.push_back({CreateRow(Content())});
  _rowHeight = _rows.front().node->Size().y;
  _source = std::move(source);

  // There is no gap below the last row: 3 rows of 100 with a spacing of 10 need 3 * 110 - 10 =
  // 320. An empty list would get -10, hence the floor of 0.
  const float height = static_cast<float>(_source->GetItemCount()) * Pitch() - _spacing;
  Content().SetSize({Content().Size().x, std::max(height, 0.f)});
  SetNormalizedPosition(1);
  CreatePinnedCopy();
  Arrange();

  for (const Row& row : _rows) {
    // An empty list still owns the measured row, which has no record and so gets no entrance.
    if (row.index != kNone) row.node->Get<IScrollListCell>().ShowInitialAnimation(row.index).Detach();
  }
}

void RecyclableScrollView::Clear() {
  _source = nullptr;
  _rows.clear();
  Content().DestroyChildren();
  _pinnedIndex = kNone;
  _pinnedHolder->DestroyChildren();
  _pinnedHolder->SetActive(false);
}

Node& RecyclableScrollView::CreateRow(Node& parent) const {
  Node& row = parent.Instantiate(_prototypeCell);
  HangFromTop(row);
  return row;
}

void RecyclableScrollView::CreatePinnedCopy() {
  if (!_source->IsPinnedCellSet()) return;
  _pinnedIndex = _source->GetIndexOfItemWithId(_source->PinnedRecordId());
  if (_pinnedIndex == kNone) return;
  _pinnedHolder->SetSize({_pinnedHolder->Size().x, _rowHeight});
  _source->InitializeCellWithRecordAtIndex(CreateRow(*_pinnedHolder).Get<IScrollListCell>(), _pinnedIndex);
}

void RecyclableScrollView::Arrange() {
  if (!_source) return;
  const int count = _source->GetItemCount();
  // The extra row covers a view that cuts rows at both edges. A view of 500 with a pitch of 110
  // gives 5 + 1 = 6.
  const int screenful = static_cast<int>(std::ceil(GetNode().Size().y / Pitch())) + 1;
  while (std::ssize(_rows) < std::min(count, screenful)) _rows.push_back({CreateRow(Content())});

  const int rows = static_cast<int>(_rows.size());
  // The clamp keeps the window on real records when the content is pulled past an end: 20 records
  // and 6 rows allow 0 to 14.
  const int first = std::clamp(static_cast<int>(Scrolled() / Pitch()), 0, std::max(count - rows, 0));
  for (int index = first; index < first + rows; ++index) {
    Row& row = _rows[index % rows];
    row.node->SetActive(index < count);
    // With 6 rows, moving from record 7 to 8 as the first changes only row 1, from record 7 to 13.
    // When the ring grows, the remainders shift and this test refills the rows affected.
    if (index < count && row.index != index) Fill(row, index);
  }
  PlacePinnedCopy();
}

void RecyclableScrollView::Fill(Row& row, int index) const {
  row.index = index;
  row.node->SetPosition({row.node->Position().x, -static_cast<float>(index) * Pitch()});
  _source->InitializeCellWithRecordAtIndex(row.node->Get<IScrollListCell>(), index);
}

void RecyclableScrollView::PlacePinnedCopy() const {
  if (_pinnedIndex == kNone) return;
  const float depth = static_cast<float>(_pinnedIndex) * Pitch() - Scrolled();
  // In a view of 500 with rows of 100, a depth of 1100 is held at 400, so the copy shows at the
  // bottom. A depth of 200 stays as it is, and the copy hides because the real row is in view.
  const float depthInView = std::max(std::min(depth, GetNode().Size().y - _rowHeight), 0.f);
  _pinnedHolder->SetActive(std::abs(depth - depthInView) > kEdgeTolerance);
  _pinnedHolder->SetPosition({0, -depthInView});
}

}  // namespace Ostrel
