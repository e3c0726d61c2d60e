/*
 * Introduces the winners, then pays out the player's share in two taps. Initialize fills the list
 * of winners and the rewards that the entrance and the taps read later, so it must run before the
 * popup opens. It also raises the home screen's coin counter, which Close puts back.
 */
#include "events/features/quest/popups/JellyQuestEventRewardsPopup.h"

#include <fmt/core.h>

#include "core/feedback/Feedback.h"
#include "home/widgets/HomeScreenCoins.h"
#include "platform/engine/scene/Stage.h"

namespace Tamsel {

namespace {

/// Above the popups, the counter is there to be seen and not to be tapped.
void SetHighlightHomeScreenCoins(bool isActive) {
  constexpr Sorting kAbovePopups{SortingLayer::Popups, 12};
  const auto* coins = FindOnStage<HomeScreenCoins>(Search::IncludeInactive);
  // Without a coin counter on the stage there is nothing to raise, and the popup goes on without
  // it.
  if (!coins) return;
  coins->GetNode().SetSorting(isActive ? std::optional(kAbovePopups) : std::nullopt);
  coins->GetNode().SetTouchable(!isActive);
}

// Reveals the text from the left: at 3.7 of the 8 letters in "You Win:" the label reads "You". It
// counts and cuts bytes, so a multi-byte UTF-8 character would be split on the way.
Tween Type(Label& label, std::string text, float seconds) {
  // Measured before the text is moved into the callback, which leaves it unspecified here.
  const auto length = static_cast<float>(text.size());
  return Tweens::Value(label, 0, length, seconds, [&label, text = std::move(text)](float letters) {
    label.SetText(text.substr(0, static_cast<size_t>(letters)));
  });
}

}  // namespace

void JellyQuestEventRewardsPopup::Initialize(std::vector<BCERewardAnimation::RewardData> rewardsList,
                                             const std::vector<PlayerStatus>& playersStatusList) {
  _rewardDatas = std::move(rewardsList);
  for (const PlayerStatus& runner : playersStatusList) {
    // The player is tested first and never joins _playersAvatars, so the size of that list is the
    // number of other winners named in the sharing text. Rivals who are out are skipped.
    if (runner.IsPlayer()) {
      _selfPlayer->Initialize(runner.AvatarId);
    } else if (runner.IsActive()) {
      auto& avatar = _playersHolder->Instantiate<JellyQuestEventRewardPopupAvatar>("events/quest/Winner");
      avatar.Initialize(runner.AvatarId);
      _playersAvatars.emplace_back(avatar);
    }
  }
  // From here on the counter ignores taps, so each Initialize needs a Close to restore it.
  SetHighlightHomeScreenCoins(true);
}

Task<> JellyQuestEventRewardsPopup::Close(bool animate, PopupCloseReason reason) {
  co_await QuestCeremonyPopup::Close(animate, reason);
  // The base class has already told the node to be destroyed, so this relies on a free function
  // that touches no member of the popup.
  SetHighlightHomeScreenCoins(false);
}

Task<> JellyQuestEventRewardsPopup::PlayEntrance() {
  constexpr float kGrowSeconds = 0.5f, kAvatarWidth = 100, kAvatarStagger = 0.03f;
  constexpr float kSharingStart = 0.1f, kSharingSeconds = 1, kYouWinStart = 0.2f, kYouWinSeconds = 0.5f;
  const std::string sharing =
      fmt::format("You are sharing the reward with {0} other players", _playersAvatars.size());
  const Sequence entrance = GrowIn(_selfPlayer->GetNode(), kGrowSeconds)
                                .Insert(kSharingStart, Type(*_yourSharingText, sharing, kSharingSeconds))
                                .Insert(kYouWinStart, Type(*_youWinText, "You Win:", kYouWinSeconds));
  for (size_t i = 0; i < _playersAvatars.size(); ++i) {
    // Winner i starts at 0.03 * i seconds, in parallel with the title and the texts: the eleventh
    // starts at 0.3 s and is full width at 0.6 s.
    entrance.Insert(0, _playersAvatars[i]->OnShown(kAvatarWidth, kAvatarStagger * static_cast<float>(i)));
  }
  Feedback::Play(AudioName::LotusWinScreen);
  return entrance;
}

// The first tap brings the rewards up, the second claims them. The popup answers only after the
// claim has ended or something here has thrown.
Task<> JellyQuestEventRewardsPopup::PlayTaps() {
  co_await TapToContinue();
  Feedback::Play(AudioName::LotusRewardAppear);
  co_await _rewardAnimation->PlayRewards(_rewardDatas, false);
  co_await TapToContinue();
  co_await _rewardAnimation->ClaimRewards();
}

}  // namespace Tamsel
