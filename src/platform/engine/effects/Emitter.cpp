/*
 * Reads an emitter's settings once, then makes particles and draws them. Spawn settles the random
 * choices at birth; PositionAt and Draw compute place, size, turn and colour from those and the
 * age, without changing the particle, so it can be sampled at any moment. The caller must draw a
 * particle only while its age is below a positive life, because the steps over a life are looked
 * up without an upper check.
 */
#include "platform/engine/effects/Emitter.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/engine/effects/AssetNames.h"

namespace Ostrel {

namespace {
constexpr float kHeadingSampleSeconds = 0.01f;

std::vector<Color> ReadColors(const Attributes& attributes, std::string_view name) {
  std::vector<Color> colors;
  for (const auto& word : Words(attributes.Text(name))) colors.push_back(ColorNamed(word, attributes));
  // Along and the random pick in Spawn need at least one entry.
  if (colors.empty()) colors.emplace_back();
  return colors;
}

std::vector<float> ReadSteps(const Attributes& attributes, std::string_view name,
                             std::vector<float> fallback) {
  const auto steps = attributes.Numbers(name);
  return steps.empty() ? fallback : steps;
}

/// The values lie evenly over a life from 0 to 1.
template <class T>
T Along(const std::vector<T>& steps, float progress) {
  // The steps 1, 1, 1, 0 at a progress of 0.75 give the place 2.25, a quarter of the way from the
  // third to the fourth, so 0.75. At a progress of 1 the last step is blended with itself.
  const float place = progress * static_cast<float>(steps.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - static_cast<float>(index));
}

float AngleOf(Vec2 v) { return ToDegrees(std::atan2(v.y, v.x)); }
}  // namespace

void Particle::Apply(const Transform& transform) {
  // One factor for plain lengths, taken from the change in area: a node scaled 2 by 8 gives 4.
  // Gravity stays a number without direction, so it pulls straight down in the world even when the
  // node is turned.
  const float scale = std::sqrt(std::abs(transform.Determinant()));
  position = transform.Apply(position);
  target = transform.Apply(target);
  velocity = transform.ApplyToVector(velocity);
  gravity *= scale;
  size *= scale;
}

// Members are initialised in the order the class declares them, so spacing must be declared before
// inWorld, whose default reads it: a trail stays behind in the world unless the attribute says
// otherwise.
Emitter::Emitter(const Attributes& attributes)
    : startEvents(Words(attributes.Text("on"))),
      stopEvents(Words(attributes.Text("off"))),
      delay(attributes.Number("delay")),
      duration(attributes.Number("duration")),
      repeat(attributes.Number("repeat")),
      rate(attributes.Number("rate")),
      spacing(attributes.Number("spacing")),
      burst(attributes.Integer("burst")),
      prewarm(attributes.Flag("prewarm")),
      inWorld(attributes.Choice("space", spacing > 0, {{"local", false}, {"world", true}})),
      tinted(attributes.Flag("tinted", true)),
      lifeProperty(attributes.Text("lifeFrom")),
      targetProperty(attributes.Text("target")),
      life(attributes.Vector("life", Vec2(1))),
      _colors(ReadColors(attributes, "color")),
      _offset(attributes.Vector("at")),
      _area(attributes.Vector("area")),
      _radius(attributes.Vector("radius")),
      _speed(attributes.Vector("speed")),
      _size(attributes.Vector("size", Vec2(40))),
      _rotation(attributes.Vector("rotation")),
      _spin(attributes.Vector("spin")),
      _direction(attributes.Number("direction", 90)),
      _spread(attributes.Number("spread", 360)),
      _gravity(attributes.Number("gravity")),
      _drag(attributes.Number("drag")),
      _aspect(attributes.Number("aspect", 1)),
      _flutter(attributes.Number("flutter")),
      _aligned(attributes.Flag("align")),
      _blend(
          attributes.Choice("blend", Blend::Normal, {{"normal", Blend::Normal}, {"add", Blend::Additive}})),
      _homing(EaseNamed(attributes.Text("ease", "inQuad"), attributes)),
      _sizeOverLife(ReadSteps(attributes, "sizeOverLife", {1})),
      _alphaOverLife(ReadSteps(attributes, "alphaOverLife", {1, 1, 1, 0})),
      _colorOverLife(ReadColors(attributes, "colorOverLife")) {
  for (const auto& name : Words(attributes.Text("sprite")))
    _sprites.push_back(&SpriteNamed(name, attributes));
  if (_sprites.empty()) attributes.Fail("an emitter needs a sprite");
  if (burst <= 0 && rate <= 0 && spacing <= 0)
    attributes.Fail("an emitter needs a burst, a rate or a spacing");
}

Particle Emitter::Spawn(RandomSource& random, double time, float fan, Vec2 nodeSize) const {
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  // A fan of 0.5 points along the direction. With a direction of 90 and a spread of 60, fans from
  // 0 to 1 cover 60 to 120 degrees.
  const float angle = ToRadians(_direction + _spread * (fan - 0.5f));
  const Vec2 heading(std::cos(angle), std::sin(angle));
  const Vec2 spot{random.Value() - 0.5f, random.Value() - 0.5f};
  return {.birth = time,
          .life = within(life),
          .sprite = random.Pick(_sprites),
          .color = random.Pick(_colors),
          .position = _offset + spot * (_area == Vec2(0) ? nodeSize : _area) + heading * within(_radius),
          .velocity = heading * within(_speed),
          .gravity = _gravity,
          .size = within(_size),
          .rotation = within(_rotation),
          .spin = within(_spin),
          .phase = random.Value()};
}

Vec2 Emitter::PositionAt(const Particle& particle, float age) const {
  const bool slowed = _drag > 0.01f;
  // Drag damps the velocity exponentially, and these two are the distance factors for velocity and
  // gravity. At a drag of 2 and an age of 1 they are about 0.43 and 0.28, instead of 1 and 0.5. A
  // tiny drag takes the undamped formulas rather than a division by nearly 0.
  const float coasted = slowed ? (1 - std::exp(-_drag * age)) / _drag : age;
  const float fallen = slowed ? (age - coasted) / _drag : age * age / 2;
  const Vec2 free = particle.position + particle.velocity * coasted - Vec2(0, particle.gravity * fallen);
  if (targetProperty.empty()) return free;
  return Lerp(free, particle.target, Evaluate(_homing, std::clamp(age / particle.life, 0.f, 1.f)));
}

void Emitter::Draw(const Particle& particle, float age, const Transform& transform, Color tint,
                   DrawList& list) const {
  const float progress = std::max(age / particle.life, 0.f);
  const Vec2 position = PositionAt(particle, age);
  float rotation = particle.rotation + particle.spin * age;
  // The heading is measured on the path itself, so it includes drag, gravity and homing. Just
  // after birth the earlier sample has a negative age, which is why PositionAt clamps the homing
  // progress.
  if (_aligned) rotation += AngleOf(position - PositionAt(particle, age - kHeadingSampleSeconds));

  const Sprite& sprite = *particle.sprite;
  // A sprite of 100 by 50 with a size of 40 and an aspect of 1 is drawn 40 by 20; the aspect
  // widens it without changing its height.
  Vec2 size = Vec2(_aspect, sprite.size.y / sprite.size.x) * particle.size * Along(_sizeOverLife, progress);
  // Flutter counts full cycles per second, and the random phase keeps particles from flapping
  // together.
  if (_flutter > 0) size.y *= std::cos(2 * kPi * (particle.phase + _flutter * age));
  Color color = particle.color * Along(_colorOverLife, progress) * tint;
  color.a *= Along(_alphaOverLife, progress);
  list.AddSprite(sprite, transform * Transform::From(position, rotation, Vec2(1)), Rect::Around({0, 0}, size),
                 color, _blend);
}

}  // namespace Ostrel
