// A particle effect: the <emitter>s of an <Effect>, started and stopped by named events (docs/effects.md).
#pragma once

#include <deque>
#include <map>

#include "platform/engine/effects/Emitter.h"
#include "platform/engine/widgets/Graphic.h"

namespace Ostrel {

/// Its colour tints the particles, and its alpha fades them. It never keeps the game busy.
class EffectGraph : public Graphic {
 public:
  /// Starts the emitters that wait for no event, as showing the effect does.
  void Play();
  /// Stops every emitter; the particles live on.
  void Stop();
  /// Stops every emitter and removes the particles.
  void Clear();
  /// Starts and stops the emitters that name the event.
  void SendEvent(std::string_view name);

  /// For the emitters' `lifeFrom`. "Alpha" fades the whole effect.
  void SetFloat(const std::string& name, float value);
  /// For the emitters' `target`, in the node's space.
  void SetVector(const std::string& name, Vec2 value) { _properties[name] = value; }
  /// Stands in for the sprites of the tinted emitters.

  bool IsPlaying() const;
  size_t ParticleCount() const;
  /// Seconds from the start until the last particle of the emitters that end by themselves is gone.
  float Duration() const;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void CopyFrom(const Component& original) override;

 private:
  struct Stream {
    const Emitter* emitter;
    bool emitting = false;
    double start = 0, nextBurst = 0, nextDrip = 0;
    /// Where the trail's last particle was left.
    std::optional<Vec2> trailEnd;
    std::deque<Particle> particles;
  };

  void OnUpdate() override;
  void Draw(const DrawContext& context) override;
  void Start(Stream& stream);
  void Emit(Stream& stream);
  void LayTrail(Stream& stream);
  void Spawn(Stream& stream, double time, float fan, Vec2 worldOffset = Vec2(0));
  Vec2 Property(const std::string& name, Vec2 fallback) const;

  std::vector<Stream> _streams;
  std::map<std::string, Vec2> _properties;
  std::vector<const Sprite*> _sprites;
  RandomSource _random{0};
  double _time = 0;
  bool _autoplay = true, _autoDestroy = false;
  /// Something has started and not yet died down.
  bool _awake = false;
};

}  // namespace Ostrel
