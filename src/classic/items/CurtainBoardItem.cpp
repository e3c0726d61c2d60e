/*
 * Rolls the blinds up once the last block has arrived, and answers earlier blocks with a tug at
 * the handle. Sounds and vibrations of the roll-up come from the events of the clip, which keeps
 * them in step with the picture.
 */
#include "classic/items/CurtainBoardItem.h"

#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

namespace {

/// What the events of the clip that rolls the blinds up sound and feel like.
constexpr struct {
  std::string_view event;
  AudioName sound;
  VibrationName vibration;
} kCues[] = {
    {"RopeDown", AudioName::CurtainRopeDownSfx, VibrationName::RopeDown},
    {"RopeUp", AudioName::CurtainRopeUpSfx, VibrationName::RopeUp},
    {"BlindsUp", AudioName::CurtainBlindsUpSfx, VibrationName::BlindsUp},
    {"Breaking", AudioName::CurtainBreakingSfx, VibrationName::ButtonPress},
};

}  // namespace

void CurtainBoardItem::OnCreate() {
  Listen(_rig->OnEvent, [](const std::string& event) {
    for (const auto& cue : kCues) {
      // Events without an entry in the table stay silent.
      if (cue.event == event) Feedback::Play(cue.sound, cue.vibration);
    }
  });
}

Task<> CurtainBoardItem::PerformCollection(BoardItemCollectingData data) {
  constexpr float kPauseSeconds = 0.3f;
  // True for a single collection, so the blinds roll up and are announced once. Blocks that arrive
  // later fall through both branches.
  if (TakeHit()) {
    co_await Delay(kPauseSeconds);
    co_await PlayDestroyAnimation(data);
    AnnounceCollected();
    Vanish();
  } else if (!IsDestroyed()) {
    _rig->SetTrigger("Hit");
    Feedback::Play(AudioName::CurtainHandleHitSfx, VibrationName::ButtonPress);
  }
}

Task<> CurtainBoardItem::PlayDestroyAnimation(BoardItemCollectingData data) {
  constexpr float kRollUpSeconds = 0.8f, kBurstDelay = 1.17f, kBurstOffset = 0.2f * kWorldUnit;
  // Changes only this method's copy of the data; both bursts below take it as their delay.
  data.Delay = kBurstDelay;
  for (const float side : {-kBurstOffset, kBurstOffset})
    QueueBurst(data, "Curtain", _topHolder->WorldPosition() + Vec2(side, -kBurstOffset));
  // Detached, so that the 0.8 seconds of the roll-up alone decide when the curtain vanishes.
  data.BoardAnimations->ShowTheBreakingVfx().Detach();
  _rig->Play("CurtainCollectAnim");
  return Delay(kRollUpSeconds);
}

}  // namespace Tamsel::Classic
