// What a recycling list needs of its rows, and of the records behind them.
#pragma once

#include <string>

#include "platform/base/Task.h"

namespace Ostrel {

class IScrollListCell {
 public:
  virtual ~IScrollListCell() = default;
  /// Of the record that the row shows now.
  virtual std::string Id() const = 0;
  /// The row's entrance; `index` is its place in the view.
  virtual Task<> ShowInitialAnimation(int index) = 0;
};

class IScrollListDataSource {
 public:
  virtual ~IScrollListDataSource() = default;
  /// Empty when there is none.
  virtual std::string PinnedRecordId() const = 0;
  virtual bool IsPinnedCellSet() const = 0;
  virtual int GetItemCount() const = 0;
  /// -1 when no record has that id.
  virtual int GetIndexOfItemWithId(const std::string& id) const = 0;
  virtual void InitializeCellWithRecordAtIndex(IScrollListCell& cell, int index) const = 0;
};

}  // namespace Ostrel
