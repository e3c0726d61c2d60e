// What one <emitter> of an effect gives off, and how its particles move and look over their life.
#pragma once

#include <string>
#include <vector>

#include "platform/base/RandomSource.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/tween/Ease.h"

namespace Ostrel {

class Attributes;

/// Holds only its birth: everything later follows from its age, so a particle costs nothing until it is
/// drawn.
struct Particle {
  double birth;
  float life;
  const Sprite* sprite;
  Color color;
  Vec2 position, velocity;
  Vec2 target{0};
  float gravity, size, rotation, spin, phase;

  /// Carries it into another space.
  void Apply(const Transform& transform);
};

/// docs/effects.md explains each figure.
struct Emitter {
  explicit Emitter(const Attributes& attributes);

  /// `fan` picks the direction, from 0 to 1 across the spread.
  Particle Spawn(RandomSource& random, double time, float fan, Vec2 nodeSize) const;
  void Draw(const Particle& particle, float age, const Transform& transform, Color tint,
            DrawList& list) const;
  bool IsEndless() const { return duration <= 0 && (rate > 0 || spacing > 0 || repeat > 0); }

  std::vector<std::string> startEvents, stopEvents;
  float delay, duration, repeat, rate, spacing;
  int burst;
  bool prewarm, inWorld, tinted;
  std::string lifeProperty, targetProperty;
  /// Like every `Vec2` here that is no place, a range to draw from.
  Vec2 life;

 private:
  Vec2 PositionAt(const Particle& particle, float age) const;

  std::vector<const Sprite*> _sprites;
  std::vector<Color> _colors;
  Vec2 _offset, _area;
  Vec2 _radius, _speed, _size, _rotation, _spin;
  float _direction, _spread, _gravity, _drag, _aspect, _flutter;
  bool _aligned;
  Blend _blend;
  Ease _homing;
  std::vector<float> _sizeOverLife, _alphaOverLife;
  std::vector<Color> _colorOverLife;
};

}  // namespace Ostrel
