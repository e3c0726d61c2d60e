/*
 * Fills one row of the pass and moves the golden marker between rows. Two flags from the popup
 * decide its part: a row that only carries the marker shows it at rest, one that also replays lets
 * it slide in, and one that only replays lets it slide out. Initialize sets the starting positions
 * that OnShown then animates from.
 */
#include "events/features/pass/JellyPassPopupStageReward.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kLineSeconds = 1, kIconSeconds = 0.5f;
}

void JellyPassPopupStageReward::Initialize(const JellyPassPopupStageRewardData& data) {
  _stageIndexText->SetText(std::to_string(data.StageIndex));
  _looks->SetSkin(data.FreeStage.IsFull() ? "reached" : "ahead");
  _free->Initialize(data.FreeStage, data.AddRewardToClaim);
  _premium->Initialize(data.PremiumStage, data.AddRewardToClaim);

  _carriesMarker = data.IsFirstLocked;
  _replaysMarker = data.PlayFirstLockedUnlockAnimation;
  // A row that the marker is about to leave shows it as well, until SlideMarkerOut hides it.
  _marker->SetActive(_carriesMarker || _replaysMarker);
  // The line lies on the row's lower edge, over the next row.
  if (_marker->IsActive()) GetNode().SetZ(1);
  if (_carriesMarker && _replaysMarker) {
    _goldenHorizontalSeperator->SetPosition({LineOutside(), 0});
    _goldenHorizontalSeperatorIcon->SetPosition({IconOutside(), 0});
  }
}

float JellyPassPopupStageReward::LineOutside() const {
  constexpr float kRowWidths = 1.2f;
  // On a row 500 wide this gives 600, which is beyond the row's own width.
  return kRowWidths * GetNode().Size().x;
}

Task<> JellyPassPopupStageReward::OnShown() {
  if (!_replaysMarker) return {};
  return _carriesMarker ? SlideMarkerIn() : SlideMarkerOut();
}

Task<> JellyPassPopupStageReward::SlideMarkerIn() {
  constexpr float kLineAt = 0.3f, kIconAt = 0.9f;
  // The line moves from 0.3 to 1.3 seconds and the icon from 0.9 to 1.4, so the icon settles last,
  // and its sound plays as it sets off.
  return Sequence(*this)
      .Insert(kLineAt, Tweens::MoveX(*_goldenHorizontalSeperator, 0, kLineSeconds).SetEase(Ease::InOutSine))
      .Insert(kIconAt, Tweens::MoveX(*_goldenHorizontalSeperatorIcon, 0, kIconSeconds).SetEase(Ease::OutBack))
      .InsertCallback(kIconAt, [] { Feedback::Play(AudioName::ColumnFillerSelectedSfx); });
}

Task<> JellyPassPopupStageReward::SlideMarkerOut() {
  // Both leave together. The line takes 1 second and the icon half of that, and the marker is
  // hidden only after the longer of the two.
  return Sequence(*this)
      .Append(Tweens::MoveX(*_goldenHorizontalSeperator, LineOutside(), kLineSeconds).SetEase(Ease::InBack))
      .Join(Tweens::MoveX(*_goldenHorizontalSeperatorIcon, IconOutside(), kIconSeconds).SetEase(Ease::InBack))
      .AppendCallback([this] { _marker->SetActive(false); });
}

}  // namespace Tamsel
