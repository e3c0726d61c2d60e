/*
 * Turns the data of the race into a start, a destination and a kind of move for the player, plus
 * the rivals to show. Of maps stages to places in path order, picks the move, and lets AddRunners
 * sort the rivals by whether they are still active or dropped out at the stage being replayed.
 */
#include "events/features/quest/board/RaceReplay.h"

#include <algorithm>

#include "events/model/achievements/SubAchievementExtensions.h"
#include "platform/base/Log.h"

namespace Tamsel {

namespace {

void AddRunners(RaceReplay& replay, const std::vector<PlayerStatus>& runners,
                const std::string& dropStageId) {
  constexpr int kLastShownEntryId = 23;
  for (const PlayerStatus& runner : runners) {
    // Entry 23 is still shown and entry 24 is not.
    if (runner.EntryId > kLastShownEntryId) continue;
    if (runner.IsPlayer()) {
      replay.Player = runner.AvatarId;
    } else if (runner.IsActive()) {
      replay.ActiveRivals.push_back(runner.AvatarId);
    } else if (runner.FailedStageId == dropStageId) {
      // Rivals who dropped out at another stage are left out altogether.
      replay.DroppedRivals.push_back(runner.AvatarId);
    }
  }
}

}  // namespace

std::optional<RaceReplay> RaceReplay::Of(const JellyQuestEventActivityPopupData& race, bool replayLoss) {
  const bool hasWonStage = race.CompletedStages.size() == 1;
  // This only logs; a running race without a won stage still gets a replay in which the runners
  // stand still.
  if (!hasWonStage && !replayLoss) {
    EngineLog().Info(
        "[JellyQuestEventActivityPopup] completed stages is either null or has more than one entry");
  }
  if (race.EventState != LevelProgressionEventState::InProgress && !replayLoss) return {};

  const auto stages = SubAchievementExtensions::OrderByPreconditions(race.CurrentEvent.SubAchievements);
  const auto placeOf = [&](const std::optional<SubAchievementRecord>& stage) {
    // Without a stage the search result is the end, so the place equals the number of stages: with
    // seven stages that is 7, the finish.
    return static_cast<int>((stage ? std::ranges::find(stages, *stage) : stages.end()) - stages.begin());
  };
  RaceReplay replay{.From = placeOf(race.CurrentStage), .To = placeOf(race.CurrentStage)};
  std::string dropStageId;
  // A loss takes precedence over a won stage. From and To both stay at the current stage, where
  // the player falls.
  if (replayLoss) {
    replay.PlayerMove = Move::Fall;
    if (race.CurrentStage) dropStageId = race.CurrentStage->Id;
  } else if (hasWonStage) {
    replay.PlayerMove = Move::Advance;
    // After winning the stage at place 2 with place 3 now current, the player jumps from 2 to 3.
    replay.From = placeOf(race.CompletedStages.front());
    dropStageId = race.CompletedStages.front().Id;
  } else if (race.FirstEnroll && replay.To == 0) {
    replay.PlayerMove = Move::Advance;
    replay.From = kGround;
  }
  AddRunners(replay, race.PlayersStatus, dropStageId);
  return replay;
}

}  // namespace Tamsel
