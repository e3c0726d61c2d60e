/*
 * Runs the piggy show as a chain of tasks that passes through the batches in order. Opening fades
 * the popup in, stands the first piggy up and then leaves the batch loop running on its own. Each
 * round waits for a tap, plays the hammer, waits for the piggy to burst, shows the rewards and
 * waits for a second tap on the same button. The hammer's animation event, not the loop, starts
 * the burst, and the two meet in a stored task.
 */
#include "events/features/piggy/PPEventClaimRewardsPopup.h"

#include "core/feedback/Feedback.h"
#include "events/ui/NextTap.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void PPEventClaimRewardsPopup::OnCreate() {
  GetNode().SetAlpha(0);
  _background->SetAlpha(0);
  _breakButton->GetNode().SetScale(0);
  _piggyHolder->SetScale(0);
  // The burst starts on the frame where the hammer lands. Its task is kept so that BreakAndClaim
  // can wait for it.
  Listen(_hammerAnimation->OnEvent, [this](const std::string& name) {
    if (name == "Hammer_Hit") _breaking = PlayBreakingAnimation();
  });
}

Task<> PPEventClaimRewardsPopup::Open(bool animate) {
  co_await FadeTo(1, animate);
  co_await ShowPiggy(_rewardsData.at(0).Kind);
  // Detached, because waiting here would keep Open from ending until the last piggy was claimed.
  AnswerAfterLastBatch().Detach();
}

Task<> PPEventClaimRewardsPopup::Close(bool animate, PopupCloseReason) {
  co_await FadeTo(0, animate);
  GetNode().Destroy();
}

Task<> PPEventClaimRewardsPopup::FadeTo(float alpha, bool animate) {
  constexpr float kSeconds = 0.35f;
  if (animate) return Tweens::Fade(GetNode(), alpha, kSeconds);
  GetNode().SetAlpha(alpha);
  return {};
}

/// The popup has no other way out, so it also answers when the show has failed.
Task<> PPEventClaimRewardsPopup::AnswerAfterLastBatch() {
  const auto error = co_await ErrorOf(ClaimBatches());
  SelectWhenAsked(true);
  if (error) std::rethrow_exception(error);
}

Task<> PPEventClaimRewardsPopup::ClaimBatches() {
  constexpr float kPauseSeconds = 0.3f;
  for (const Batch& batch : _rewardsData) {
    // Open has already stood the first piggy up. The loop goes by reference, so comparing
    // addresses finds that batch even if another has the same contents.
    if (&batch != &_rewardsData.front()) co_await ShowPiggy(batch.Kind);
    co_await BreakAndClaim(batch.Rewards);
    co_await Delay(kPauseSeconds);
  }
}

Task<> PPEventClaimRewardsPopup::ShowPiggy(int kind) {
  constexpr float kPopSeconds = 0.4f;
  _breakButtonText->SetText("Break");
  co_await ToggleShowPopupContent(true);

  Feedback::Play(AudioName::NewItemUnlockSfx, VibrationName::ButtonPress);
  _hammerAnimation->Stop();
  _hammerAnimation->SetSkin("piggy_" + std::to_string(kind));
  // The last piggy was hidden while swollen to 1.2, so the holder goes back to 0 before it is made
  // visible.
  _piggyHolder->SetScale(0);
  _piggyHolder->SetActive(true);
  _piggyGlowParticles->SendEvent("PlayParticles");
  _piggyGlowParticles->SetFloat("Alpha", 1);
  co_await Tweens::Scale(*_piggyHolder, 1, kPopSeconds).SetEase(Ease::OutBack);
}

Task<> PPEventClaimRewardsPopup::ToggleShowPopupContent(bool show) {
  constexpr float kSeconds = 0.2f;
  const float to = show ? 1 : 0;
  return Sequence(*this)
      .Append(Tweens::Scale(_breakButton->GetNode(), to, kSeconds).SetEase(Ease::InBack))
      .Join(Tweens::Fade(*_background, to, kSeconds));
}

Task<> PPEventClaimRewardsPopup::BreakAndClaim(std::vector<BCERewardAnimation::RewardData> rewards) {
  co_await NextTap(_breakButton);
  _breakButtonText->SetText("Claim");
  co_await _hammerAnimation->PlayAsync("hammer_Hit");
  // This must come after the hammer's animation, as the hit event within it is what fills in the
  // task.
  co_await _breaking;

  Feedback::Play(AudioName::RewardSceneSfx, VibrationName::ButtonPress);
  co_await _rewardAnimation->PlayRewards(std::move(rewards), true);
  co_await NextTap(_breakButton);
  // Takes the button and background away before the rewards are claimed. ShowPiggy brings them
  // back for the next batch.
  co_await ToggleShowPopupContent(false);
  co_await _rewardAnimation->ClaimRewards();
}

Task<> PPEventClaimRewardsPopup::PlayBreakingAnimation() {
  constexpr float kSwellScale = 1.2f, kSwellSeconds = 0.1f, kGlowSeconds = 0.7f;
  Feedback::Play(AudioName::PiggyBankHitSfx);
  Feedback::Play(AudioName::PiggyBankBreakSfx);
  _piggyBreakParticles->Play();
  _piggyBreakPiecesParticles->Play();
  _piggyGlowParticles->SendEvent("StopParticles");
  const float burstSeconds =
      std::max(_piggyBreakParticles->Duration(), _piggyBreakPiecesParticles->Duration());
  const auto fadeGlow = [this](float alpha) { _piggyGlowParticles->SetFloat("Alpha", alpha); };
  // The interval keeps the task going until the longer particle effect is over. The glow and the
  // swelling start at 0 beside it, and the piggy vanishes at 0.1 seconds, when it is largest.
  return Sequence(*this)
      .AppendInterval(burstSeconds)
      .Insert(0, Tweens::Value(*this, 1, 0, kGlowSeconds, fadeGlow))
      .Insert(0, Tweens::Scale(*_piggyHolder, kSwellScale, kSwellSeconds))
      .InsertCallback(kSwellSeconds, [this] { _piggyHolder->SetActive(false); });
}

}  // namespace Tamsel
