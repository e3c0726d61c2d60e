/*
 * Turns the status of the race into its stored JSON and back, and decides which simulated rivals
 * fall. FromJson checks what it reads and answers none instead of a half-filled status.
 * GeneratePlayersStatus builds the list of runners; the later steps change FailedStageId alone and
 * keep length and order, because AreSound refuses a stored list whose numbers are out of step.
 */
#include "events/model/quest/EnrollmentStatus.h"

#include "core/JsonMembers.h"

namespace Tamsel {
namespace {

using State = LevelProgressionEventState;

constexpr float kMinFallingShare = 0.25f;
constexpr float kMaxFallingShare = 0.4f;
/// Far beyond any real count or time, and far enough from the limits of their types that no sum overflows.
constexpr int kMaxFailCount = 1'000'000;
constexpr int64_t kLatestTime = 253'402'300'799;  // the end of the year 9999

std::optional<State> ParseStoredState(const std::string& name) {
  // Completed is not looked for, so a text with that state is refused like a damaged one.
  for (const State state : {State::Joinable, State::InProgress, State::AwaitingCooldown}) {
    if (NameOf(state) == name) return state;
  }
  return std::nullopt;
}

PlayerStatus ReadRunner(const Json& json) {
  PlayerStatus runner{.AvatarId = json.at("AvatarId"), .EntryId = json.at("EntryId")};
  if (json.contains("FailedStageId")) runner.FailedStageId = json["FailedStageId"].get<std::string>();
  return runner;
}

/// The board picks pictures and finds the player by these numbers.
bool AreSound(const std::vector<PlayerStatus>& runners) {
  int expectedId = PlayerStatus::kPlayerEntryId;
  for (const PlayerStatus& runner : runners) {
    // The numbers must run 0, 1, 2 without a gap. An empty list fails below, as it lacks even the
    // player, who is entry 0.
    if (runner.EntryId != expectedId++) return false;
    if (runner.AvatarId < 0 || runner.AvatarId >= PlayerStatus::kAvatarCount) return false;
  }
  return !runners.empty();
}

}  // namespace

// ToJson stores these names and ParseStoredState compares with them, so changing one makes
// statuses already stored unreadable.
std::string_view NameOf(State state) {
  switch (state) {
    case State::Joinable:
      return "Joinable";
    case State::InProgress:
      return "InProgress";
    case State::Completed:
      return "Completed";
    case State::AwaitingCooldown:
      break;
  }
  return "AwaitingCooldown";
}

std::optional<EnrollmentStatus> EnrollmentStatus::FromJson(std::string_view text) {
  try {
    const Json json = ParseUntrusted(text);
    const auto state = ParseStoredState(json.at("EventState"));
    if (!state) return std::nullopt;
    EnrollmentStatus status{.EventState = *state,
                            .FailCount = json.at("FailCount"),
                            .ExpiryTime = json.at("ExpiryTime"),
                            .FailTime = json.at("FailTime")};
    for (const Json& runner : json.at("PlayersStatus")) status.PlayersStatus.push_back(ReadRunner(runner));
    if (!AreSound(status.PlayersStatus)) return std::nullopt;
    if (status.FailCount < 0 || status.FailCount > kMaxFailCount) return std::nullopt;
    if (status.FailTime < 0 || status.FailTime > kLatestTime) return std::nullopt;
    return status;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string EnrollmentStatus::ToJson() const {
  Json runners = Json::array();
  for (const PlayerStatus& runner : PlayersStatus) {
    Json& entry = runners.emplace_back();
    // Left out while unset, so that a runner who has not fallen and one brought back with the
    // empty text stay distinct after a reload.
    if (runner.FailedStageId) entry["FailedStageId"] = *runner.FailedStageId;
    entry["AvatarId"] = runner.AvatarId;
    entry["EntryId"] = runner.EntryId;
  }
  return Json{{"EventState", NameOf(EventState)},
              {"FailCount", FailCount},
              {"ExpiryTime", ExpiryTime},
              {"FailTime", FailTime},
              {"PlayersStatus", std::move(runners)}}
      .dump();
}

void EnrollmentStatus::GeneratePlayersStatus(int numberOfPlayers) {
  PlayersStatus.clear();
  // Avatars repeat after 17 runners: entry 16 has avatar 16, and entry 17 has avatar 0 again.
  for (int id = 0; id < numberOfPlayers; ++id)
    PlayersStatus.push_back({.AvatarId = id % PlayerStatus::kAvatarCount, .EntryId = id});
}

void EnrollmentStatus::CutDownPlayersListOnLevelWin(const std::string& stageId, RandomSource& random) {
  std::vector<PlayerStatus*> rivals;
  for (PlayerStatus& runner : PlayersStatus) {
    if (runner.IsActive() && !runner.IsPlayer()) rivals.push_back(&runner);
  }
  const float share = random.Range(kMinFallingShare, kMaxFallingShare);
  // The cast drops the fraction and the 1 makes sure that someone falls: 10 rivals at a share of
  // 0.35 lose 3 + 1 = 4. With no rivals left, there is nobody to mark.
  const int falling = static_cast<int>(share * static_cast<float>(rivals.size())) + 1;
  random.Shuffle(rivals);
  for (PlayerStatus* rival : rivals | std::views::take(falling)) rival->FailedStageId = stageId;
}

void EnrollmentStatus::CutDownPlayersListOnLevelLost(const std::string& stageId, RandomSource& random) {
  CutDownPlayersListOnLevelWin(stageId, random);
  for (PlayerStatus& runner : PlayersStatus) {
    if (runner.IsPlayer()) runner.FailedStageId = stageId;
  }
}

void EnrollmentStatus::FitPlayersListOnEventComplete(int64_t winners, const std::string& lastStageId) {
  int64_t active = std::ranges::count_if(PlayersStatus, &PlayerStatus::IsActive);
  // At most one of the two loops changes anything. With 5 active and 8 winners, the 3 fallen
  // rivals nearest the end of the list come back; with 8 active and 5 winners, the first 3 active
  // rivals fall. The player is passed over in both, so even 0 winners leave an active player in
  // the race.
  for (PlayerStatus& runner : PlayersStatus | std::views::reverse) {
    if (active >= winners || runner.IsActive() || runner.IsPlayer()) continue;
    runner.FailedStageId = "";
    ++active;
  }
  for (PlayerStatus& runner : PlayersStatus) {
    if (active <= winners || !runner.IsActive() || runner.IsPlayer()) continue;
    runner.FailedStageId = lastStageId;
    --active;
  }
}

}  // namespace Tamsel
