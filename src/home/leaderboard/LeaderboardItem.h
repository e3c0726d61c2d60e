// The base of a leaderboard's rows.
#pragma once

#include "platform/backend/records/LeaderboardEntry.h"
#include "platform/engine/widgets/Label.h"
#include "ui/lists/IScrollListDataSource.h"

namespace Ostrel {

/// The template needs the labels "Rank", "Name" and "Score".
class LeaderboardItem : public Component, public IScrollListCell {
 public:
  std::string Id() const override { return _ownerId; }
  Task<> ShowInitialAnimation(int index) override;

  /// Runs again whenever the list reuses the row.
  virtual void Initialize(const LeaderboardEntry& record);

 protected:
  Label& PlayerName() const { return *_playerName; }

 private:
  Part<Label> _rankText{this, "Rank"};
  Part<Label> _playerName{this, "Name"};
  Part<Label> _score{this, "Score"};
  std::string _ownerId;
};

/// The framework's row, which shows no more than that.
class TemplatePlayerLeaderboardItem : public LeaderboardItem {};

}  // namespace Ostrel
