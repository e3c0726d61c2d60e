/*
 * Grows the popup in, then runs the counter to its end while the avatars pop up in proportion to
 * it. The entrance ends with the count; the last pops may still be running.
 */
#include "events/features/quest/popups/JellyQuestEventEnrollPopup.h"

#include <fmt/core.h>

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr int kPlayersToFind = 100;
}

Task<> JellyQuestEventEnrollPopup::PlayEntrance() {
  constexpr float kGrowSeconds = 0.3f, kCountSeconds = 2;
  for (Node* avatar : _playersHolder->Children()) avatar->SetScale(0);
  Feedback::Play(AudioName::LotusEnrollOpen);
  co_await GrowIn(*_findPlayersContainer, kGrowSeconds);

  Feedback::Play(AudioName::LotusFindPlayers);
  co_await Tweens::Value(*this, 0, kPlayersToFind, kCountSeconds,
                         [this](float count) { ShowPlayersFound(static_cast<int>(count)); });
}

void JellyQuestEventEnrollPopup::ShowPlayersFound(int count) {
  constexpr float kPopSeconds = 0.2f;
  _findingPlayersCountText->SetText(fmt::format("{0}/100", count));
  const int avatars = static_cast<int>(_playersHolder->ChildCount());
  // With ten avatars, count 0 gives 1, count 45 gives 4 + 1 = 5, and count 100 gives 11, capped at
  // 10.
  const int due = std::min(count * avatars / kPlayersToFind + 1, avatars);
  // _avatarsShown only grows, so each avatar pops once, even when one step of the counter makes
  // several due.
  while (_avatarsShown < due) {
    Tweens::Scale(_playersHolder->Child(_avatarsShown++), 1, kPopSeconds).SetEase(Ease::OutBack);
  }
}

}  // namespace Tamsel
