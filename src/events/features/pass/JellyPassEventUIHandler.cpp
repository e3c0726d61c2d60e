/*
 * Ties both tracks of the season pass to the home screen. The free track drives the bar, the
 * button and the countdown, and the premium track is looked up beside it. A showing first grants a
 * gift stage, then lets the base show the progress, notes the stages that were filled, and last
 * claims what has expired. A press of the button hands the popup copies of both tracks together
 * with the noted stages.
 */
#include "events/features/pass/JellyPassEventUIHandler.h"

#include "core/ServerRetry.h"
#include "events/features/pass/JellyPassClaims.h"
#include "events/features/pass/JellyPassPopup.h"
#include "events/model/EventProperties.h"
#include "events/model/EventsSystem.h"
#include "events/model/achievements/JellyPassAchievementEvent.h"
#include "events/ui/EventCountdown.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/base/Clock.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {

/// The stage of `premium` in the row of `freeStage`, or null. The premium track's own current stage is no
/// guide: that track hears of a new season after the free one.
const SubAchievementRecord* PartnerOf(const SubAchievementRecord& freeStage, const AchievementRecord& free,
                                      const AchievementRecord* premium) {
  // Rows pair up by position: the free stage at index 2 belongs to the premium stage at index 2. A
  // premium track that is too short for the row gives null.
  const auto row = std::ranges::find(free.SubAchievements, freeStage) - free.SubAchievements.begin();
  return premium && row < std::ssize(premium->SubAchievements) ? &premium->SubAchievements[row] : nullptr;
}

// Full, unclaimed and out of time. IsToPick is its counterpart before the expiry: with an expiry
// of 100, a stage can be picked at 99 and is left over at 100, so at one moment it is never both.
bool IsLeftOver(const SubAchievementRecord& stage) {
  return stage.IsFull() && !stage.IsClaimed() && stage.ExpireTimeSec <= ToUnixSeconds(UtcNow());
}

bool IsToPick(const SubAchievementRecord& stage) {
  return stage.IsFull() && !stage.IsClaimed() && stage.ExpireTimeSec > ToUnixSeconds(UtcNow());
}

}  // namespace

void JellyPassEventUIHandler::Initialize() {
  // Before the base subscribes, which may grant the first stage at once.
  _premiumAchievementEvent = GetSystem<EventsSystem>().GetGameplayEventById<PremiumJellyPassAchievementEvent>(
      LiveEventId::premium_game_pass_event);
  StageBasedEventUIHandler::Initialize();
  Listen(EventUIButton().OnClick, [this] { ShowJellyPassPopup().Detach(); });
}

const AchievementRecord* JellyPassEventUIHandler::PremiumTrack() const {
  // The pointer leads into the event's current record, so callers ask for it at each use and do
  // not keep it.
  if (!_premiumAchievementEvent || !_premiumAchievementEvent->CurrentEvent()) return nullptr;
  return &*_premiumAchievementEvent->CurrentEvent();
}

void JellyPassEventUIHandler::OnNext() {
  StageBasedEventUIHandler::OnNext();
  // The stage that has just become current may be a gift too.
  AutoGrant().Detach();
}

Task<> JellyPassEventUIHandler::AutoGrant() {
  // OnNext and OnShown can both ask for the grant. The later one waits for the request that is
  // already running and does not send a second.
  if (!_autoGrant.IsDone()) return _autoGrant;
  if (!IsEventInProgress()) return {};
  const SubAchievementRecord& stage = *AchievementEvent().CurrentStage();
  if (!IsPropertyTrue(stage.AdditionalProperties, "auto_grant")) return {};

  // One request carries the full MaxCount of both stages. The premium one is left out when its
  // track has no such row.
  StageAmounts amounts{{stage.Id, stage.MaxCount}};
  if (const auto* partner = PartnerOf(stage, *AchievementEvent().CurrentEvent(), PremiumTrack())) {
    amounts[partner->Id] = partner->MaxCount;
  }
  _autoGrant = RetryOnNetworkError(&EngineLog(), "grant a pass stage", [amounts] {
    return GetSystem<AchievementService>().UpdateAchievementsAsync(amounts);
  });
  return _autoGrant;
}

Task<> JellyPassEventUIHandler::OnShown(std::shared_ptr<IEventProgression> progression) {
  // No notification follows the win that unlocks the pass.
  co_await AutoGrant();
  co_await StageBasedEventUIHandler::OnShown(progression);
  RememberCompletedStages(progression.get());
  co_await ClaimExpiredStages();
}

const SubAchievementRecord* JellyPassEventUIHandler::StageOnShow() const {
  if (const SubAchievementRecord* current = StageBasedEventUIHandler::StageOnShow()) return current;
  // From here on the base has no stage to offer, which is the case of a full pass, and the current
  // event is read only after it is known to be active.
  if (!IsInitialized() || !AchievementEvent().IsEventActive()) return nullptr;
  const AchievementRecord& free = *AchievementEvent().CurrentEvent();
  const AchievementRecord* premium = PremiumTrack();
  const bool toPick = std::ranges::any_of(free.SubAchievements, IsToPick) ||
                      (premium && std::ranges::any_of(premium->SubAchievements, IsToPick));
  // The test for emptiness guards back(), since the stage to pick may be on the premium track
  // alone.
  return toPick && !free.SubAchievements.empty() ? &free.SubAchievements.back() : nullptr;
}

Task<> JellyPassEventUIHandler::PlayProgressEarnedAnimation(int count, int) {
  return PlayJumpingRewards(JumpingRewardIcon::Key, count, 1);
}

void JellyPassEventUIHandler::RememberCompletedStages(const IEventProgression* progression) {
  // A null progression also casts to null, so a showing without one leaves the noted stages as
  // they are.
  const auto* ofStages = dynamic_cast<const AchievementEventProgression*>(progression);
  if (!ofStages) return;
  for (const SubAchievementRecord& stage : ofStages->UpdatedStages) {
    if (stage.IsFull()) _completedStages.insert(stage.Id);
  }
}

Task<> JellyPassEventUIHandler::ClaimExpiredStages() {
  if (!IsInitialized() || !AchievementEvent().CurrentEvent()) co_return;
  std::vector<SubAchievementRecord> stages;
  // Gathers copies from both tracks, so that a single claim covers them.
  for (const AchievementRecord* track : {&*AchievementEvent().CurrentEvent(), PremiumTrack()}) {
    if (track) std::ranges::copy_if(track->SubAchievements, std::back_inserter(stages), IsLeftOver);
  }
  if (stages.empty()) co_return;

  // A failure is logged already, and the next showing tries again. It must not keep the league from showing.
  const auto claim = ClaimPassStages(std::move(stages));
  if (!co_await ErrorOf(claim)) co_await ShowClaimedRewards(claim.Result());
}

Task<> JellyPassEventUIHandler::ShowJellyPassPopup() {
  const SubAchievementRecord* stage = StageOnShow();
  if (!stage || !PremiumTrack()) return {};
  AbstractAchievementEvent& free = AchievementEvent();
  const auto popup = GetSystem<UISystem>().InstantiatePopup<JellyPassPopup>(PopupsResources::JellyPassPopup);
  // The popup works on copies, so changes to the events do not reach its rows while it is open.
  // The exchange empties the set, and each filled stage is thus replayed only once.
  popup->Initialize({.CurrentFreeEvent = *free.CurrentEvent(),
                     .CurrentPremiumEvent = *PremiumTrack(),
                     .CurrentFreeStage = *stage,
                     .CompletedStagesToAnimate = std::exchange(_completedStages, {})});
  return AskWithCountdown(popup, &free.OnActiveTimerTick);
}

}  // namespace Tamsel
