// A vertical list that keeps only a screenful of rows alive, and can pin one row to the edges of the view.
#pragma once

#include <memory>

#include "platform/engine/widgets/ScrollView.h"
#include "ui/lists/IScrollListDataSource.h"

namespace Ostrel {

/// Rows are as wide as the "Content", and as high as their template. Attribute: `spacing`. The copy
/// of the pinned row goes into "Pinned", which moves and shows with it.
class RecyclableScrollView : public ScrollView {
 public:
  /// The template of the rows, whose root is an `IScrollListCell`. It applies from the next load on.
  void SetPrototypeCell(std::string templatePath) { _prototypeCell = std::move(templatePath); }

  /// Stops, returns to the top and builds the rows anew.
  void LoadData(std::shared_ptr<const IScrollListDataSource> source);

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnResize() override { Arrange(); }

 private:
  static constexpr int kNone = -1;

  struct Row {
    Handle<Node> node;
    int index = kNone;
  };

  void Clear();
  Node& CreateRow(Node& parent) const;
  void CreatePinnedCopy();
  void Arrange();
  void Fill(Row& row, int index) const;
  void PlacePinnedCopy() const;

  float Pitch() const { return _rowHeight + _spacing; }
  /// How far the content's top lies above the view's.
  float Scrolled() const { return Content().Position().y; }

  Part<Node> _pinnedHolder{this, "Pinned"};
  std::string _prototypeCell;
  std::shared_ptr<const IScrollListDataSource> _source;
  /// A ring: the record `i` is shown by the row `i % size`, so scrolling refills only the rows that come in.
  std::vector<Row> _rows;
  int _pinnedIndex = kNone;
  float _rowHeight = 0, _spacing = 0;
};

}  // namespace Ostrel
