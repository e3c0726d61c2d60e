/*
 * Shows the state of the race in its header and plays a RaceReplay on the stones. Initialize works
 * out the replay and puts the runners on their starting stone; Open then sets the stones afloat
 * and plays it, showing the runners first and moving them afterwards. Right after joining, Open
 * leaves out the replay and the caller starts it. Initialize has to come before Open, which relies
 * on the replay and the joining flag stored there.
 */
#include "events/features/quest/board/JellyQuestEventActivityPopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Constants.h"
#include "core/feedback/Feedback.h"
#include "events/features/quest/board/JellyQuestActivityStage.h"
#include "events/ui/EventCountdown.h"
#include "platform/base/Strings.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {

namespace {

using RaceState = LevelProgressionEventState;

// The gap between neighbours in a group, both when runners appear and when rivals jump: the first
// starts at 0 s, the second at 0.05 s, the third at 0.1 s.
constexpr float kStaggerSeconds = 0.05f;

/// True once for each loss.
bool TakeLossToReplay(const JellyQuestEventActivityPopupData& data) {
  constexpr const char* kKey = JellyQuestEventActivityPopup::kLastAnimatedFailTimeKey;
  // A missing or unreadable entry counts as 0, so any loss with a time above 0 is still due.
  const int64_t replayed = ParseNumber<int64_t>(Preferences().GetString(kKey)).value_or(0);
  if (data.EventState != RaceState::AwaitingCooldown || replayed >= data.LastFailTime) return false;
  // With 500 stored and a loss at 900, this stores 900 and the replay is due; at the next opening
  // 900 >= 900 ends it above. The mark is set before the animation runs, so a board closed halfway
  // doesn't replay the loss again.
  Preferences().SetString(kKey, std::to_string(data.LastFailTime));
  return true;
}

// The result has to match the name of a child of _headerTexts, since SetupHeaderData shows the
// child with that name and hides the others. "Advanced" needs exactly one won stage, the same
// condition under which RaceReplay moves the player forward after a win.
const char* HeaderTextOf(const JellyQuestEventActivityPopupData& data) {
  if (data.EventState == RaceState::AwaitingCooldown) return "Failed";
  if (data.EventState == RaceState::Completed) return "Completed";
  return data.EventState == RaceState::InProgress && data.CompletedStages.size() == 1 ? "Advanced"
                                                                                      : "Default";
}

// Three claimed stages out of seven give "3 / 7". The test may be a pointer to a member, because
// std::ranges::count_if calls it through std::invoke.
template <class List, class Test>
std::string ShareText(const List& list, Test counts) {
  return fmt::format("{0} / {1}", std::ranges::count_if(list, counts), list.size());
}

void SetTutorialHighlight(Node& target, bool highlight) {
  constexpr Sorting kAboveTutorial{SortingLayer::Popups, Constants::TUTORIAL_LAYER_START_INDEX + 2};
  target.SetSorting(highlight ? std::optional(kAboveTutorial) : std::nullopt);
}

}  // namespace

void JellyQuestEventActivityPopup::Initialize(const JellyQuestEventActivityPopupData& data) {
  // A second call would add every runner again and attach the button listeners twice, so it
  // returns at once.
  if (std::exchange(_isInitialized, true)) return;
  _firstEnroll = data.FirstEnroll;
  // TakeLossToReplay also writes the preference, so it must be asked just once per board; the
  // guard above sees to that.
  _replay = RaceReplay::Of(data, TakeLossToReplay(data));
  SetupHeaderData(data);
  // Without a replay no runners are created and _self stays unset, which is why the opening
  // sequence checks _replay before it touches them.
  if (_replay) SetupPlayerProgress();
  Listen(_infoButton->OnClick, [this] { SetInfoOverlayActive(true); });
  Listen(_infoOverlayTapToContinueButton->OnClick, [this] { SetInfoOverlayActive(false); });
  Listen(_closeButton->OnClick, [this] { Select(InteractionType::Close); });
}

void JellyQuestEventActivityPopup::SetupHeaderData(const JellyQuestEventActivityPopupData& data) {
  _levelsProgressText->SetText(
      ShareText(data.CurrentEvent.SubAchievements, &SubAchievementRecord::IsClaimed));
  _playersLeftText->SetText(ShareText(data.PlayersStatus, &PlayerStatus::IsActive));
  for (Node* text : _headerTexts->Children()) text->SetActive(text->Name() == HeaderTextOf(data));
}

/// The player comes last, to stand in front.
void JellyQuestEventActivityPopup::SetupPlayerProgress() {
  for (const int avatarId : _replay->ActiveRivals) _activeRivals.push_back(AddAvatar(avatarId, false));
  for (const int avatarId : _replay->DroppedRivals) _droppedRivals.push_back(AddAvatar(avatarId, false));
  _self = AddAvatar(_replay->Player, true);
}

JellyQuestEventActivityPopup::Avatar JellyQuestEventActivityPopup::AddAvatar(int avatarId,
                                                                             bool isMainPlayer) {
  const char* look = isMainPlayer ? "events/quest/OwnRunner" : "events/quest/Runner";
  auto& avatar = _playersParent->Instantiate<JellyQuestActivityPopupAvatar>(look);
  // Everyone starts on From, even rivals about to fall, so the board opens on the situation before
  // the last level.
  avatar.Initialize(StoneAt(_replay->From), avatarId, isMainPlayer);
  return avatar;
}

Task<> JellyQuestEventActivityPopup::Open(bool) {
  if (!_isInitialized) EngineLog().Warn("[Events Popup] was not initialized.");
  for (Node* stone : _stagesParent->Children()) stone->Get<JellyQuestActivityStage>().PlayFloatingAnimation();
  return _firstEnroll ? Task<>() : ManuallyStartPostOpeningSequence();
}

Task<> JellyQuestEventActivityPopup::Close(bool, PopupCloseReason) {
  GetNode().Destroy();
  return {};
}

// With Move::Stay the runners appear and nothing else moves. Without a replay it ends at once.
Task<> JellyQuestEventActivityPopup::ManuallyStartPostOpeningSequence() {
  if (!_replay) co_return;
  co_await PlayAvatarsShowAnimation();
  if (_replay->PlayerMove != RaceReplay::Move::Stay) co_await PlayJumpingAnimation();
}

Task<> JellyQuestEventActivityPopup::PlayAvatarsShowAnimation() {
  Feedback::Play(AudioName::LotusPlayersAppear);
  std::vector<Task<>> pops;
  for (auto* avatar : _playersParent->FindAllInChildren<JellyQuestActivityPopupAvatar>()) {
    // The number of pops collected so far serves as the index, so the delay grows by one step per
    // runner.
    pops.push_back(avatar->OnShown(kStaggerSeconds * static_cast<float>(pops.size())));
  }
  return WhenAll(std::move(pops));
}

// Runs in strict order: the player moves first, then the surviving rivals follow one after
// another, and the dropped ones fall together at the end. When the player falls, the surviving
// rivals stay put, since From and To are then the same stone.
Task<> JellyQuestEventActivityPopup::PlayJumpingAnimation() {
  Feedback::Play(AudioName::LotusNextStepAdvance);
  if (_replay->PlayerMove == RaceReplay::Move::Fall) {
    co_await _self->PlayDeathAnimation();
  } else {
    co_await _self->PlayJumpProgressAnimation(StoneAt(_replay->To), 0);
    std::vector<Task<>> jumps;
    for (const Avatar& rival : _activeRivals) {
      const float delay = kStaggerSeconds * static_cast<float>(jumps.size());
      jumps.push_back(rival->PlayJumpProgressAnimation(StoneAt(_replay->To), delay));
    }
    co_await WhenAll(std::move(jumps));
  }
  std::vector<Task<>> falls;
  falls.reserve(_droppedRivals.size());
  for (const Avatar& rival : _droppedRivals) falls.push_back(rival->PlayDeathAnimation());
  co_await WhenAll(std::move(falls));
}

void JellyQuestEventActivityPopup::OnDisplayTimer(double leftTime, double, const std::string&) {
  _timerText->SetText(FormatTimeLeft(leftTime));
  if (IsTimeUp(leftTime)) SelectWhenAsked(InteractionType::Close);
}

void JellyQuestEventActivityPopup::ToggleHighlightPlayersForTutorial(bool highlight) {
  SetTutorialHighlight(*_playersParent, highlight);
}

// Place 3 is child 4 of _stagesParent, because the ground, place -1, is child 0. GetStepPosition
// uses the same constant, so the highlight and the position agree.
void JellyQuestEventActivityPopup::ToggleHighlightThirdStepForTutorial(bool highlight) {
  SetTutorialHighlight(StoneAt(kTutorialStep), highlight);
}

// Unlike the other two highlights, this one also switches its node on and off.
void JellyQuestEventActivityPopup::ToggleHighlightPrizeForTutorial(bool highlight) {
  _prizeImage->SetActive(highlight);
  SetTutorialHighlight(*_prizeImage, highlight);
}

}  // namespace Tamsel
