/*
 * Shows both tracks of the pass row by row and replays the progress made since the last opening.
 * Initialize must come before Open: it fills the popup while it is transparent and takes no
 * touches. Open then fades it in, scrolls to the current stage and runs the bar and the row
 * markers side by side. Picked stages only gather in _claimedRewards, until Close sends them in
 * one claim and destroys the node.
 */
#include "events/features/pass/JellyPassPopup.h"

#include "core/feedback/Feedback.h"
#include "events/features/pass/JellyPassClaims.h"
#include "events/ui/EventCountdown.h"
#include "events/ui/bars/IEventBar.h"
#include "platform/base/Clock.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kFadeSeconds = 0.1f;
}

void JellyPassPopup::Initialize(PopupData data) {
  // A second call would add every row and listener again, so it is dropped.
  if (std::exchange(_isInitialized, true)) return;
  _data = std::move(data);
  // What was completed in an earlier season is empty again.
  std::erase_if(_data.CompletedStagesToAnimate, [this](const std::string& id) {
    // Each id that stays names a full stage of this event, which is why the later code can
    // dereference FindStage without a check.
    const SubAchievementRecord* stage = _data.CurrentFreeEvent.FindStage(id);
    return !stage || !stage->IsFull();
  });
  GetNode().SetAlpha(0);
  _content->SetTouchable(false);
  _title->SetText(_data.CurrentFreeEvent.Name);
  SetupProgressBar();
  SetupStages();
  Listen(_closeButton->OnClick, [this] { Select(InteractionType::Close); });
  Listen(_infoButton->OnClick, [this] { SetInfoOverlayActive(true); });
  Listen(_infoOverlayDeactivateButton->OnClick, [this] { SetInfoOverlayActive(false); });
}

int JellyPassPopup::RowOf(const std::string& freeStageId) const {
  const auto stage = std::ranges::find(FreeStages(), freeStageId, &SubAchievementRecord::Id);
  return static_cast<int>(stage - FreeStages().begin());
}

void JellyPassPopup::SetupProgressBar() {
  const auto& completed = _data.CompletedStagesToAnimate;
  if (completed.empty()) return ShowProgress(_data.CurrentFreeStage, _data.CurrentFreeStage.Count);
  // The bar starts empty at the first stage to replay, where AnimateProgressBarToCurrentProgress
  // takes over.
  ShowProgress(*_data.CurrentFreeEvent.FindStage(*completed.begin()), 0);
}

void JellyPassPopup::ShowProgress(const SubAchievementRecord& stage, int64_t count) {
  _progressText->SetText(ProgressText(count, stage.MaxCount));
  _currentStageMaxCount->SetText(std::to_string(stage.MaxCount));
  // A count of 7 out of 20 fills 0.35 of the bar. Dividing the integers would give 0 until the
  // stage is full.
  _fill->SetFill(static_cast<float>(count) / static_cast<float>(stage.MaxCount));
}

void JellyPassPopup::SetupStages() {
  const auto& free = FreeStages();
  const auto& premium = _data.CurrentPremiumEvent.SubAchievements;
  const auto& completed = _data.CompletedStagesToAnimate;
  // A row needs a stage from each track, so tracks of 30 and 28 stages give 28 rows.
  const int rows = static_cast<int>(std::min(free.size(), premium.size()));
  // A full pass has no locked stage to mark.
  const int markerRow =
      _data.CurrentFreeStage.IsFull() ? -1 : std::max(RowOf(_data.CurrentFreeStage.Id) - 1, 0);
  // The row that the marker leaves in the replay. If the replay starts with row 3 and row 5 is
  // current, the marker slides out of row 2 and into row 4. A replay that starts with row 0 gives
  // -1, which matches no row, so nothing slides out.
  const int formerMarkerRow = completed.empty() ? -1 : RowOf(*completed.begin()) - 1;

  for (int i = 0; i < rows; ++i) {
    auto& row = _scrollRect->Content().Instantiate<JellyPassPopupStageReward>("events/pass/StageRow");
    row.Initialize(
        {.StageIndex = i + 1,
         .FreeStage = free[i],
         .PremiumStage = premium[i],
         .AddRewardToClaim = [this](const SubAchievementRecord& stage) { AddRewardToClaim(stage); },
         .IsFirstLocked = i == markerRow,
         .PlayFirstLockedUnlockAnimation = !completed.empty() && (i == markerRow || i == formerMarkerRow)});
    _jellyPassPopupRewardStages.emplace_back(row);
  }
  // It opens on the grand prizes.
  Stage::Current().ResolveLayouts();
  // Position 0 is the end with the last row, and ScrollToCurrentStage sets out from there.
  _scrollRect->SetNormalizedPosition(0);
}

void JellyPassPopup::AddRewardToClaim(const SubAchievementRecord& stage) {
  // A stage that is already in the list is not added again, so the claim names it once.
  if (std::ranges::count(_claimedRewards, stage) == 0) _claimedRewards.push_back(stage);
}

Task<> JellyPassPopup::Open(bool animate) {
  if (!_isInitialized) {
    EngineLog().Warn("[Events Popup] was not initialized.");
    throw InvalidOperationError("The pass has nothing to show.");
  }
  if (animate) co_await Tweens::Fade(GetNode(), 1, kFadeSeconds);
  // Sets the final value for an opening without animation too, which skips the fade.
  GetNode().SetAlpha(1);
  co_await ScrollToCurrentStage();
  std::vector<Task<>> replays{AnimateProgressBarToCurrentProgress()};
  for (const auto& row : _jellyPassPopupRewardStages) replays.push_back(row->OnShown());
  co_await WhenAll(std::move(replays));
  _content->SetTouchable(true);
}

Task<> JellyPassPopup::ScrollToCurrentStage() {
  constexpr float kSecondsPerRow = 0.1f;
  const auto rows = static_cast<float>(FreeStages().size());
  const auto current = static_cast<float>(RowOf(_data.CurrentFreeStage.Id));
  const auto scroll = [this](float position) { _scrollRect->SetNormalizedPosition(position); };
  // With 10 rows and row 3 current, it ends at 1 - 3/9, about 0.67, and takes (10 - 3 + 1) * 0.1 =
  // 0.8 seconds, so the speed stays similar for near and far stages. The lower limit of 1 prevents
  // a division by zero when there is a single row.
  return Tweens::Value(*this, 0, 1 - current / std::max(rows - 1, 1.f), (rows - current + 1) * kSecondsPerRow,
                       scroll)
      .SetEase(Ease::Linear);
}

Task<> JellyPassPopup::AnimateProgressBarToCurrentProgress() {
  // Without a replay, SetupProgressBar has already shown the true count.
  if (_data.CompletedStagesToAnimate.empty()) co_return;
  for (const std::string& id : _data.CompletedStagesToAnimate) {
    co_await AnimateFill(*_data.CurrentFreeEvent.FindStage(id));
  }
  // The last stage of a full pass may have filled just now.
  if (!_data.CompletedStagesToAnimate.contains(_data.CurrentFreeStage.Id))
    co_await AnimateFill(_data.CurrentFreeStage);
}

Task<> JellyPassPopup::AnimateFill(SubAchievementRecord stage) {
  constexpr float kSeconds = 0.6f;
  const auto showCount = [this, maxCount = stage.MaxCount](float count) {
    // The count runs as a float and is rounded for the label: 2.6 reads as 3.
    _progressText->SetText(ProgressText(std::lround(count), maxCount));
  };
  ShowProgress(stage, 0);
  Feedback::Play(AudioName::ProgressBarFillSfx);
  co_await WhenAll({Tweens::Fill(*_fill, FillOf(stage), kSeconds).SetEase(Ease::InSine),
                    Tweens::Value(*this, 0, static_cast<float>(stage.Count), kSeconds, showCount)});
  Feedback::Stop({AudioName::ProgressBarFillSfx});
}

Task<> JellyPassPopup::Close(bool animate, PopupCloseReason) {
  SetInfoOverlayActive(false);
  // Touches end before the fade, so that no stage is picked while the popup is on its way out.
  _content->SetTouchable(false);
  if (animate) co_await Tweens::Fade(GetNode(), 0, kFadeSeconds);
  GetNode().SetAlpha(0);
  // The reset has paid all that was left, and the same ids now name the stages of the new season.
  if (ToUnixSeconds(UtcNow()) >= _data.CurrentFreeEvent.ResetTimeSec) _claimedRewards.clear();
  // The list is emptied as it is handed over, so the same picks are not sent twice. The claim is
  // awaited before the node is destroyed.
  if (!_claimedRewards.empty()) co_await PayPickedPassStages(std::exchange(_claimedRewards, {}));
  // The node may already be gone after the waits above.
  if (IsAlive()) GetNode().Destroy();
}

void JellyPassPopup::OnDisplayTimer(double leftTime, double, const std::string&) {
  _timerText->SetText(FormatTimeLeft(leftTime));
  if (IsTimeUp(leftTime)) SelectWhenAsked(InteractionType::Close);
}

void JellyPassPopup::ShowInfoOverlayForTutorial(const std::function<void()>& callback) {
  SetInfoOverlayActive(true);
  if (callback) callback();
}

}  // namespace Tamsel
