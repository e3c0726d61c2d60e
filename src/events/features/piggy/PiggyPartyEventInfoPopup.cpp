/*
 * Shows how many hammers the current piggy still needs and lays all stages end to end on one bar.
 * Setting up the bar works out the filled share and places a marker at the end of each stage not
 * yet passed. The share is only stored then, and the fill runs up to it once the base popup has
 * opened. A tap on a marker opens the shared bubble with that stage's distance and rewards.
 */
#include "events/features/piggy/PiggyPartyEventInfoPopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/feedback/Feedback.h"
#include "events/features/piggy/PiggyKind.h"
#include "events/model/achievements/SubAchievementExtensions.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

Task<> PiggyPartyEventInfoPopup::Open(bool animate) {
  co_await AbstractEventInfoPopup::Open(animate);
  co_await AnimateProgressBar();
}

void PiggyPartyEventInfoPopup::SetUpTextsAndButtons() {
  AbstractEventInfoPopup::SetUpTextsAndButtons();
  const SubAchievementRecord& stage = _data.CurrentStage;
  const int64_t left = stage.MaxCount - stage.Count;
  ShowDescription(fmt::format("<style=\"BigYellow\">{0}</style>", left), left);
  _currentPiggy->SetSprite(PiggySprite(PiggyKindOf(stage).value_or(0)));
}

void PiggyPartyEventInfoPopup::SetUpProgressBar() {
  const auto stages = SubAchievementExtensions::OrderByPreconditions(_data.EventAchievement.SubAchievements);
  const auto current = std::ranges::find(stages, _data.CurrentStage);
  int64_t total = 0, progress = 0;
  // Adds up counts as far as the current stage; if that stage is not in the list, progress stays
  // 0. With stages of 10, 20 and 30, the first full and the second at 5, progress is 15 of 60 and
  // the share 0.25.
  for (auto stage = stages.begin(); stage != stages.end(); ++stage) {
    total += stage->MaxCount;
    if (current != stages.end() && stage <= current) progress += stage->Count;
  }
  const auto share = [total](int64_t count) { return static_cast<float>(count) / static_cast<float>(total); };
  _progressBarUpdatedValue = share(progress);

  int64_t cumulative = 0;
  for (const SubAchievementRecord& stage : stages) {
    cumulative += stage.MaxCount;
    // In that example the first stage ends at 10 and gets no marker. The second gets one at 0.5
    // with 15 hammers missing, the third one at 1 with 45.
    if (cumulative > progress) AddMarker(stage, share(cumulative), cumulative - progress);
  }
}

void PiggyPartyEventInfoPopup::AddMarker(const SubAchievementRecord& stage, float place,
                                         int64_t hammersMissing) {
  Node& marker = _stageIconsHolder->Instantiate("events/piggy/Marker");
  marker.SetName(stage.Id);
  marker.SetAnchor({place, 0.5f});
  marker.At("Piggy").Get<Image>().SetSprite(PiggySprite(PiggyKindOf(stage).value_or(0)));
  const RewardContents rewards = stage.AvailableRewards.value_or(RewardDefinition()).Guaranteed;
  Listen(marker.Get<Button>().OnClick,
         [=, this, &marker] { _infoBubble->Show(hammersMissing, rewards, marker); });
}

Task<> PiggyPartyEventInfoPopup::AnimateProgressBar() {
  constexpr float kSeconds = 0.5f;
  Feedback::Play(AudioName::ProgressBarFillSfx, VibrationName::StarMultiplied);
  co_await Tweens::Fill(*_fill, _progressBarUpdatedValue, kSeconds).SetEase(Ease::InSine);
  Feedback::Stop({AudioName::ProgressBarFillSfx});
}

}  // namespace Tamsel
