// One icon of a reward reveal: it appears in its own light, may double, and flies to its widget.
#pragma once

#include "events/ui/rewards/EventRewards.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel {

class RevealedReward : public Component {
 public:
  struct Data {
    /// With the display's count.
    static Data From(const RewardDisplay& display);

    const Ostrel::Sprite* Sprite = nullptr;
    int Count = 1;
    /// Without one, or when it is hidden, the icon shrinks away where it is.
    Handle<AbstractHomeScreenUiElement> Target;
    /// Runs on arrival, before the target's pop.
    std::function<void()> OnTargetHit;
    std::string DisplayText;
    /// The scale that it grows to in a grid.
    float EndSize = 1;
    std::string ChestId;
    Vec2 Position{0};
  };

  void Dress(Data data, bool showCount);
  /// Plays a clip of the template.
  void Play(std::string_view trigger) { _animator->SetTrigger(trigger); }
  void SendToParticles(std::string_view event) { _particleVfx->SendEvent(event); }
  void Shine();
  /// An x2 sign strikes the icon, and the count doubles.
  void Double();
  /// Destroys it on arrival. Its light has gone by `fadeShare` of the way.
  Tween FlyToTarget(float fadeShare);

 private:
  void Arrive();

  Part<Rig> _animator{this};
  Part<EventRewards> _reward{this};
  Part<Label> _countText{this, "Count"};
  Part<Node> _light{this, "Light"};
  Part<EffectGraph> _particleVfx{this, "ParticleVfx"};
  Part<EffectGraph> _trail{this, "Trail"};
  Data _data;
};

}  // namespace Tamsel
