/*
 * Fills a row through the base class, then adds what depends on the record: background, medal,
 * name style and subscore. Each of these is set for both outcomes, so a row that is filled again
 * doesn't keep the last record's look.
 */
#include "home/leaderboard/PlayerLeaderboardItem.h"

#include <array>

#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

namespace {
constexpr char kMyCellBg[] = "kit/row_green", kDefaultCellBg[] = "kit/row";
constexpr std::array kTop3Badges = {"leaderboard/medal_gold", "leaderboard/medal_silver",
                                    "leaderboard/medal_bronze"};
}  // namespace

void PlayerLeaderboardItem::Initialize(const LeaderboardEntry& record) {
  LeaderboardItem::Initialize(record);
  _bgImage->SetSprite(record.OwnerId == GetSystem<GameServerService>().UserId() ? kMyCellBg : kDefaultCellBg);
  ShowMedal(record.Rank);
  ShowSubScore(record.Subscore);
}

void PlayerLeaderboardItem::ShowMedal(int64_t rank) {
  // Ranks count from 1: rank 3 takes the badge at index 2, while 0 and 4 get none.
  const bool hasMedal = rank >= 1 && rank <= std::ssize(kTop3Badges);
  _ribbonImage->SetEnabled(hasMedal);
  if (hasMedal) _ribbonImage->SetSprite(kTop3Badges[rank - 1]);
  PlayerName().SetStyle(hasMedal ? "reward" : "ink");
}

void PlayerLeaderboardItem::ShowSubScore(int64_t subScore) {
  if (!_subScoreHolder) return;
  _subScoreHolder->SetActive(subScore > 0);
  _subScoreText->SetText(std::to_string(subScore));
}

}  // namespace Tamsel
