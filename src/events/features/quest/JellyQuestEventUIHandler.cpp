/*
 * Leads the player through the quest from its button, with the quest's state deciding what a tap
 * opens. A joinable quest first asks the player to join and enrols them, then opens the board; in
 * other states the board opens directly. Claimed stages from a progress update are kept until a
 * board is created, which takes them over to replay. Won rewards are shown in a popup on top of
 * such a board. The bar's countdown and text are set again from the state whenever an update or an
 * enrolment may have changed it.
 */
#include "events/features/quest/JellyQuestEventUIHandler.h"

#include "core/analytics/CustomAnalyticsSystem.h"
#include "events/features/quest/board/JellyQuestEventActivityPopup.h"
#include "events/features/quest/popups/JellyQuestEventEnrollPopup.h"
#include "events/features/quest/popups/JellyQuestEventInfoPopup.h"
#include "events/features/quest/popups/JellyQuestEventRewardsPopup.h"
#include "events/model/quest/LevelProgressionAchievementEvent.h"
#include "events/ui/EventCountdown.h"
#include "platform/backend/records/RecordJson.h"
#include "play/service/BaseGameplaySystem.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {

using RaceState = LevelProgressionEventState;

UISystem& Ui() { return GetSystem<UISystem>(); }

// Picks the tick that counts in the present state: the cooldown after a failed run, or else the
// time of the active quest. The choice is made once per call, so it has to be made again when the
// state changes.
CountdownTick& CountdownOf(LevelProgressionAchievementEvent& quest) {
  return quest.EventState() == RaceState::AwaitingCooldown ? quest.OnFailCooldownTimerTick
                                                           : quest.OnActiveTimerTick;
}

}  // namespace

LevelProgressionAchievementEvent& JellyQuestEventUIHandler::Quest() const {
  // A cast to a reference throws if the event is of another type, so this handler must be bound to
  // a level progression event.
  return dynamic_cast<LevelProgressionAchievementEvent&>(AchievementEvent());
}

void JellyQuestEventUIHandler::Initialize() {
  StageBasedEventUIHandler::Initialize();
  Listen(EventUIButton().OnClick, [this] { ShowJellyQuestPopup().Detach(); });
}

Task<> JellyQuestEventUIHandler::SetEventBarState(Progression progression) {
  if (!IsInitialized()) co_return;
  if (progression && !progression->UpdatedStages.empty()) {
    _completedStages = progression->UpdatedStages;
    std::erase_if(_completedStages, [](const auto& stage) { return !stage.IsClaimed(); });
    // Sets the bar by the state before the base class works on the update. The list is filled
    // first, so that a state without a run can empty it again.
    FollowQuestState();
  }
  co_await StageBasedEventUIHandler::SetEventBarState(std::move(progression));
  // The state may have moved on during the wait, so the bar is matched to it once more.
  FollowQuestState();
}

void JellyQuestEventUIHandler::FollowQuestState() {
  const RaceState state = Quest().EventState();
  // A joinable quest has no countdown on its bar. The ticks are cut off before "Start" is written,
  // or the next one would replace the word.
  ShowCountdownOnBar(state == RaceState::Joinable ? nullptr : &CountdownOf(Quest()));
  if (state == RaceState::Joinable) _bar->OnDisplayTimer(0, 0, "Start");
  if (state == RaceState::Joinable || state == RaceState::AwaitingCooldown) {
    _bar->ShowStagesPassed(0);
    // A step that was never replayed belongs to a run that is over.
    _completedStages.clear();
  }
}

Task<> JellyQuestEventUIHandler::ShowJellyQuestPopup() {
  if (!IsInitialized()) return {};
  // A quest in cooldown goes to the board too, not to the invitation.
  return Quest().EventState() == RaceState::Joinable ? ShowEventPopup(false) : ShowEventActivityPopup(false);
}

Task<> JellyQuestEventUIHandler::ShowEventPopup(bool) {
  // The order matters: enrolment is tried only after the player has agreed, and either refusal
  // ends the flow with the bar unchanged.
  if (!co_await AskToJoin() || !co_await Quest().AttemptEnroll()) co_return;
  FollowQuestState();
  // Joining may have waited for the backend, and the player need not have.
  if (IsVisible()) co_await ShowEventActivityPopup(true);
}

Task<bool> JellyQuestEventUIHandler::AskToJoin() {
  const auto popup = CreateInfoPopup("Start");
  if (!popup) co_return false;
  // The popup follows the cooldown as well as the active timer that is passed along below.
  popup->GetNode().Get<JellyQuestEventInfoPopup>().FollowCooldownOf(Quest());
  co_return co_await AskWithCountdown(popup, &Quest().OnActiveTimerTick);
}

Handle<JellyQuestEventActivityPopup> JellyQuestEventUIHandler::CreateBoard(bool enroll) {
  const LevelProgressionAchievementEvent& quest = Quest();
  const auto board =
      Ui().InstantiatePopup<JellyQuestEventActivityPopup>(PopupsResources::JellyQuestEventActivityPopup);
  // The remembered stages are moved into the board and the list is left empty, so the next board
  // does not replay them.
  board->Initialize({.CurrentEvent = quest.CurrentEvent().value(),
                     .CurrentStage = quest.CurrentStage(),
                     .EventState = quest.EventState(),
                     .CompletedStages = std::exchange(_completedStages, {}),
                     .PlayersStatus = quest.GetCompetingPlayersStatus(),
                     .FirstEnroll = enroll,
                     .LastFailTime = quest.LastFailTime()});
  return board;
}

Task<> JellyQuestEventUIHandler::ShowEventActivityPopup(bool enroll) {
  if (!IsEventInProgress()) co_return;
  Popups& popups = Ui().GetPopups();
  const auto board = CreateBoard(enroll);
  // Held in a local, so the subscription lasts through opening, use and closing of the board.
  const Subscription countdown = RouteCountdown(CountdownOf(Quest()), board);
  co_await popups.OpenAsync(board);
  // After joining, the enrolment popup plays over the open board, and only then is the board's own
  // opening sequence started by hand.
  if (enroll) {
    co_await ShowEnrollingAnimationPopup();
    co_await board->ManuallyStartPostOpeningSequence();
  }
  StartTutorial();
  // Opening, use and closing are separate calls here, which leaves room for the enrolment and the
  // tutorial in between.
  co_await popups.InteractAsync(board);
  co_await popups.CloseAsync(board);
}

Task<> JellyQuestEventUIHandler::ShowEnrollingAnimationPopup() {
  if (!IsEventInProgress()) co_return;
  co_await Ui().GetPopups().AskAsync(
      Ui().InstantiatePopup<JellyQuestEventEnrollPopup>(PopupsResources::jellyQuestEventEnrollPopup));
}

void JellyQuestEventUIHandler::StartTutorial() {
  // The current event is read without a check below, so it has to be in progress. The enrolment
  // popup may have taken long enough for it to end.
  if (!IsEventInProgress()) return;
  ITutorialsHandler& tutorials = GetSystem<BaseGameplaySystem>().TutorialsHandler();
  const std::string id = tutorials.GetTutorialIdByAchievement(Quest().CurrentEvent()->Id);
  if (!id.empty()) tutorials.RunTutorial(id).Detach();
}

Task<> JellyQuestEventUIHandler::ShowClaimedRewards(std::vector<GrantedReward> claimedRewards) {
  std::vector<BCERewardAnimation::RewardData> rewards;
  for (const GrantedReward& claimed : claimedRewards) {
    // Joins the contents of all granted rewards into one list, since the winners' popup shows them
    // together.
    std::ranges::move(BCERewardAnimation::DataOf(claimed), std::back_inserter(rewards));
  }
  // Also guards the last line: if there is anything to show, there is a first claimed reward to
  // report.
  if (rewards.empty()) co_return;

  Popups& popups = Ui().GetPopups();
  // This board takes the remembered stages, so it can show the step that won the reward. It stays
  // open beneath the winners' popup and closes after it.
  const auto board = CreateBoard(false);
  const Subscription countdown = RouteCountdown(Quest().OnActiveTimerTick, board);
  co_await popups.OpenAsync(board);
  const auto winners =
      Ui().InstantiatePopup<JellyQuestEventRewardsPopup>(PopupsResources::jellyQuestEventRewardsPopup);
  winners->Initialize(std::move(rewards), Quest().GetCompetingPlayersStatus());
  co_await popups.AskAsync(winners);
  co_await popups.CloseAsync(board);
  GetSystem<CustomAnalyticsSystem>().LotusQuestClaim(0, -1, "_", Json(claimedRewards.front()).dump());
}

}  // namespace Tamsel
