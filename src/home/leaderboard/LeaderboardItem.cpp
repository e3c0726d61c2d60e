/*
 * Fills a row's labels from a record and keeps the owner's id, which the list can ask for through
 * Id.
 */
#include "home/leaderboard/LeaderboardItem.h"

#include "ui/lists/SlideIn.h"

namespace Ostrel {

Task<> LeaderboardItem::ShowInitialAnimation(int index) { return SlideIn(GetNode(), index); }

void LeaderboardItem::Initialize(const LeaderboardEntry& record) {
  _ownerId = record.OwnerId;
  _rankText->SetText(std::to_string(record.Rank));
  _playerName->SetPlainText(record.Username);
  _score->SetText(std::to_string(record.Score));
}

}  // namespace Ostrel
