/*
 * Runs one stream of particles per emitter, on a clock that advances only while the effect is
 * awake. Start sets when the next burst and drip are due; each update then emits what has fallen
 * due, drops dead particles and decides whether to stay awake. Particles hold only what was fixed
 * at their birth, and drawing works out the rest from their age, so no step moves them between
 * frames.
 */
#include "platform/engine/effects/EffectGraph.h"

#include <algorithm>
#include <limits>

#include "platform/base/Runtime.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

namespace {
// A due time set to this never comes, and adding it to a due time ends the series.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr size_t kMaxParticlesPerEmitter = 600;
/// A node that moves farther than this in a frame was put somewhere else, and leaves no trail on the way.
constexpr float kMaxTrailStep = 400;

bool Names(const std::vector<std::string>& events, std::string_view name) {
  return std::ranges::find(events, name) != events.end();
}
}  // namespace

void EffectGraph::Configure(const Attributes& attributes) {
  // The streams keep pointers to the parsed emitters, which must therefore outlive the component.
  for (const Attributes& emitter : attributes.Children("emitter"))
    _streams.push_back({&emitter.Parsed<Emitter>()});
  _autoplay = attributes.Flag("autoplay", true);
  _autoDestroy = attributes.Flag("autoDestroy");
  SetColor(attributes.GetColor("color"));
}

void EffectGraph::OnCreate() { _random = RandomSource(EffectsRandom().Next()); }

void EffectGraph::OnEnable() {
  if (_autoplay) Play();
}

void EffectGraph::CopyFrom(const Component& original) {
  const auto& effect = static_cast<const EffectGraph&>(original);
  _properties = effect._properties;
  _sprites = effect._sprites;
  SetColor(effect.GetColor());
}

void EffectGraph::Play() {
  for (Stream& stream : _streams) {
    if (stream.emitter->startEvents.empty()) Start(stream);
  }
}

void EffectGraph::Stop() {
  for (Stream& stream : _streams) stream.emitting = false;
}

void EffectGraph::Clear() {
  Stop();
  for (Stream& stream : _streams) stream.particles.clear();
  _awake = false;
}

void EffectGraph::SendEvent(std::string_view name) {
  for (Stream& stream : _streams) {
    // Stopping comes first, so an event that an emitter names in both lists restarts it, even an
    // endless one that Start would otherwise leave running.
    if (Names(stream.emitter->stopEvents, name)) stream.emitting = false;
    if (Names(stream.emitter->startEvents, name)) Start(stream);
  }
}

void EffectGraph::SetFloat(const std::string& name, float value) {
  if (name == "Alpha") return SetAlpha(value);
  _properties[name] = Vec2(value);
}

Vec2 EffectGraph::Property(const std::string& name, Vec2 fallback) const {
  const auto found = _properties.find(name);
  return found == _properties.end() ? fallback : found->second;
}

bool EffectGraph::IsPlaying() const { return _awake; }

size_t EffectGraph::ParticleCount() const {
  size_t count = 0;
  for (const Stream& stream : _streams)
    count +=
        std::ranges::count_if(stream.particles, [&](const Particle& p) { return _time < p.birth + p.life; });
  return count;
}

float EffectGraph::Duration() const {
  float seconds = 0;
  for (const Stream& stream : _streams) {
    const Emitter& emitter = *stream.emitter;
    const float life = Property(emitter.lifeProperty, emitter.life).y;
    // A delay of 0.5, a duration of 2 and a longest life of 1.5 make 4 seconds. Endless emitters
    // are left out, so an effect made only of them gives 0.
    if (!emitter.IsEndless()) seconds = std::max(seconds, emitter.delay + emitter.duration + life);
  }
  return seconds;
}

/// Nothing is spawned before the next update, so the caller may still place and tint the effect.
void EffectGraph::Start(Stream& stream) {
  const Emitter& emitter = *stream.emitter;
  if (stream.emitting && emitter.IsEndless()) return;
  _awake = stream.emitting = true;
  // Prewarming moves the start back by the longest life. With no delay, a life of up to 3 and a
  // rate of 10, the first update spawns about 30 particles of staggered ages.
  stream.start = _time + emitter.delay - (emitter.prewarm ? emitter.life.y : 0);
  stream.nextBurst = emitter.burst > 0 ? stream.start : kNever;
  stream.nextDrip = emitter.rate > 0 ? stream.start : kNever;
  stream.trailEnd.reset();
}

void EffectGraph::OnUpdate() {
  if (!_awake) return;
  _time += DeltaTime();
  _awake = false;
  for (Stream& stream : _streams) {
    if (stream.emitting && _time >= stream.start) Emit(stream);
    auto& particles = stream.particles;
    // Only the front is checked. Lives differ, so a dead particle may wait behind a living one,
    // which is why counting and drawing test the age again.
    while (!particles.empty() && _time >= particles.front().birth + particles.front().life)
      particles.pop_front();
    _awake |= stream.emitting || !particles.empty();
  }
  // Clear has already put the effect to sleep, so a cleared effect returns at the top and does not
  // destroy its node here.
  if (!_awake && _autoDestroy) GetNode().Destroy();
}

void EffectGraph::Emit(Stream& stream) {
  const Emitter& emitter = *stream.emitter;
  const double end = emitter.IsEndless() ? kNever : stream.start + emitter.duration;
  const double until = std::min(_time, end);
  for (; stream.nextBurst <= until; stream.nextBurst += emitter.repeat > 0 ? emitter.repeat : kNever) {
    // Each particle gets its own sector, because a burst in wholly random directions looks lopsided.
    const auto count = static_cast<float>(emitter.burst);
    for (float sector = 0; sector < count; ++sector)
      Spawn(stream, stream.nextBurst, (sector + _random.Value()) / count);
  }
  // Each particle is born when it was due rather than at the frame's time, so a slow frame spawns
  // several of different ages instead of a clump.
  for (; stream.nextDrip <= until; stream.nextDrip += 1 / emitter.rate)
    Spawn(stream, stream.nextDrip, _random.Value());
  if (emitter.spacing > 0) LayTrail(stream);
  stream.emitting = _time < end;
}

void EffectGraph::LayTrail(Stream& stream) {
  const Vec2 here = GetNode().WorldPosition();
  if (!stream.trailEnd || glm::distance(*stream.trailEnd, here) > kMaxTrailStep) stream.trailEnd = here;
  const float spacing = stream.emitter->spacing, way = glm::distance(*stream.trailEnd, here);
  const Vec2 step = Normalized(here - *stream.trailEnd) * spacing;
  // With a spacing of 10 and a way of 25, particles are left at 10 and 20, born 15/25 and 5/25 of
  // a frame ago, and the remaining 5 count towards the next frame. A way of 0 does not enter the
  // loop, so nothing is divided by it.
  for (float left = way - spacing; left >= 0; left -= spacing) {
    *stream.trailEnd += step;
    Spawn(stream, _time - DeltaTime() * left / way, _random.Value(), *stream.trailEnd - here);
  }
}

void EffectGraph::Spawn(Stream& stream, double time, float fan, Vec2 worldOffset) {
  const Emitter& emitter = *stream.emitter;
  const Rect area = GetNode().LocalRect();
  Particle particle = emitter.Spawn(_random, time, fan, area.Size());
  particle.position += area.Center();
  particle.life = Property(emitter.lifeProperty, Vec2(particle.life)).x;
  particle.target = Property(emitter.targetProperty, Vec2(0));
  if (emitter.tinted && !_sprites.empty()) particle.sprite = _random.Pick(_sprites);
  if (emitter.inWorld) {
    // Position and target must be set before this, while they are still in the node's space.
    // Afterwards the particle no longer follows the node, and the offset, already in world units,
    // can be added.
    particle.Apply(GetNode().WorldTransform());
    particle.position += worldOffset;
  }
  if (stream.particles.size() == kMaxParticlesPerEmitter) stream.particles.pop_front();
  stream.particles.push_back(particle);
}

void EffectGraph::Draw(const DrawContext& context) {
  const Color tint = ColorIn(context);
  if (!_awake || tint.a <= 0) return;
  for (const Stream& stream : _streams) {
    const Emitter& emitter = *stream.emitter;
    const Transform transform = emitter.inWorld ? Transform() : context.transform;
    const Color shade = emitter.tinted ? tint : Color().WithAlpha(tint.a);
    for (const Particle& particle : stream.particles) {
      const auto age = static_cast<float>(_time - particle.birth);
      // The check on the life also keeps the emitter from dividing by 0.
      if (age < particle.life && particle.life > 0)
        emitter.Draw(particle, age, transform, shade, context.list);
    }
  }
}

}  // namespace Ostrel
