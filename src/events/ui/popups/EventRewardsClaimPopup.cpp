/*
 * Shows either revealed rewards or a closed chest over a fading backdrop. `Initialize` picks the
 * mode and clears what the last showing left behind, `Open` reveals, a tap on the backdrop selects
 * the answer, and `Close` flies the rewards away or opens the chest. `Close` goes by what is on
 * show, not by the mode.
 */
#include "events/ui/popups/EventRewardsClaimPopup.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void EventRewardsClaimPopup::OnCreate() {
  Listen(_backdropButton->OnClick, [this] {
    Feedback::Play(AudioName::TapToClaimSfx, VibrationName::ButtonPress);
    Select("Ok");
  });
}

void EventRewardsClaimPopup::Initialize(std::vector<BCERewardAnimation::RewardData> data,
                                        bool showChestAnimation) {
  _rewardData = std::move(data);
  _showChestAnimation = showChestAnimation;
  // `HideChest` is not awaited and may still be shrinking the last chest; left running, that tween
  // would shrink the next one too.
  Tweens::Kill(*_chestAnim);
  _chestAnim->SetScale(1);
  // `HideChest` leaves the node active at scale 0, so without this `Close` would take a later
  // showing of plain rewards for a chest.
  _chestAnim->SetActive(false);
  _tapText->SetText(showChestAnimation ? "Tap to open" : "Tap to claim");
  _backdropButton->SetInteractable(true);
}

// The rewards themselves stay in full view while they fly.
void EventRewardsClaimPopup::FadeTo(float alpha, bool animate) {
  constexpr float kSeconds = 0.35f;
  // The old fade must go first, or two tweens would pull at the same alpha.
  _fade.Kill();
  _fade = Tweens::Fade(_backdropButton->GetNode(), alpha, kSeconds);
  if (!animate) _fade.Complete();
}

Task<> EventRewardsClaimPopup::Open(bool animate) {
  if (_rewardData.empty()) throw InvalidOperationError("There is no reward to show.");
  GetNode().SetTouchable(true);
  FadeTo(1, animate);
  co_await _fade;

  if (_showChestAnimation) {
    // An unknown skin leaves the chest node inactive, so the prompt appears without a chest and
    // `Close` skips the opening clip.
    if (_chest->HasSkin(_rewardData.front().ChestId)) co_await PlayClosedChestAnimation();
  } else if (_rewardData.size() > 1) {
    co_await _rewardAnimation->PlayMultiple(_rewardData, false, true);
  } else {
    co_await _rewardAnimation->PlayRewardClaim(_rewardData.front(), false, true);
  }
  _prompt->SetActive(true);
}

Task<> EventRewardsClaimPopup::Close(bool animate, PopupCloseReason reason) {
  _backdropButton->SetInteractable(false);
  _prompt->SetActive(false);
  if (_chestAnim->IsActive()) {
    Feedback::Stop({AudioName::ChestIdleSfx});
    if (reason == PopupCloseReason::CompletedNormally) co_await PlayOpenChestAnimation();
    HideChest();
  }
  FadeTo(0, animate);
  if (_rewardAnimation->IsShowingRewards()) {
    co_await _rewardAnimation->ClaimRewards();
  }
  GetNode().SetTouchable(false);
}

Task<> EventRewardsClaimPopup::PlayClosedChestAnimation() {
  constexpr float kSettleSeconds = 0.1f;
  Feedback::Play(AudioName::ChestAppearSfx, VibrationName::ButtonPress);
  _chestAnim->SetActive(true);
  _chest->SetSkin(_rewardData.front().ChestId);
  co_await _chest->PlayAsync("fly");
  Feedback::Play(AudioName::ChestIdleSfx);
  _chest->Play("idle_close");
  co_await Delay(kSettleSeconds);
}

// The clip itself sets off the light and the spray of treasure.
Task<> EventRewardsClaimPopup::PlayOpenChestAnimation() {
  Feedback::Play(AudioName::ChestOpen1Sfx);
  Feedback::Play(AudioName::ChestOpen2Sfx, VibrationName::ButtonPress);
  return _chest->PlayAsync("open");
}

void EventRewardsClaimPopup::HideChest() {
  constexpr float kSeconds = 0.5f;
  Tweens::Scale(*_chestAnim, 0, kSeconds).SetEase(Ease::InBack);
}

}  // namespace Tamsel
