// Loads the records of one leaderboard and hands them to a list, row by row.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/records/LeaderboardEntry.h"
#include "ui/lists/IScrollListDataSource.h"

namespace Ostrel {

/// Always owned by a `shared_ptr`, because a load may outlast whoever asked for it.
class LeaderboardProvider : public IScrollListDataSource,
                            public std::enable_shared_from_this<LeaderboardProvider> {
 public:
  using Records = std::vector<LeaderboardEntry>;

  struct Settings {
    std::string LeaderboardId;
    /// Its root is a `LeaderboardItem`.
    std::string RowTemplate;
    bool PinPlayerCell = false;
  };

  explicit LeaderboardProvider(Settings settings) : _settings(std::move(settings)) {}

  /// Loads afresh. A failure leaves the records as they were.
  Task<> Initialize();

  const std::string& LeaderboardId() const { return _settings.LeaderboardId; }
  const std::string& RowTemplate() const { return _settings.RowTemplate; }

  std::string PinnedRecordId() const override { return _pinnedRecordId; }
  bool IsPinnedCellSet() const override { return !_pinnedRecordId.empty(); }
  int GetItemCount() const override { return static_cast<int>(_records.size()); }
  int GetIndexOfItemWithId(const std::string& id) const override;
  void InitializeCellWithRecordAtIndex(IScrollListCell& cell, int index) const override;

 protected:
  /// In the order of the rows.
  virtual Task<Records> LoadRecords() = 0;

 private:
  void CachePinnedCellRecord(const std::string& userId);

  Settings _settings;
  Records _records;
  std::string _pinnedRecordId;
};

}  // namespace Ostrel
