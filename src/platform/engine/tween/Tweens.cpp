/*
 * Builds animations out of a getter, a setter and a function from progress to value. `Start`
 * registers a tween whose `begin` runs only when its delay is over; `begin` reads the start values
 * and returns the painter that is then called for each progress shown. `Drive` does this for a
 * property, and the moves, fades, punches, shakes and jumps are built on it. Since the lambdas
 * hold plain references to their targets, the tween must be tied to the same object that it
 * paints.
 */
#include "platform/engine/tween/Tweens.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "platform/base/RandomSource.h"
#include "platform/engine/tween/TweenState.h"
#include "platform/engine/widgets/Image.h"

namespace Ostrel::Tweens {

namespace {
// More samples follow the curve more closely, but `PointAlong` walks the whole line each time the
// tween is shown.
constexpr int kSamplesPerSegment = 10;

/// Shows a progress from 0 to 1.
using Painter = std::function<void(float)>;

// Works in two stages: `_begin` captures the start values once, and the painter it returns does
// the showing. Until `Begin` has run, `_paint` is empty, and `Seek` keeps that order.
class PaintedTween : public TweenState {
 public:
  PaintedTween(const Object& target, float seconds, std::function<Painter()> begin)
      : TweenState(target, seconds, Ease::OutQuad), _begin(std::move(begin)) {}

 private:
  void Begin() override { _paint = _begin(); }
  void Show(float progress) override { _paint(progress); }

  std::function<Painter()> _begin;
  Painter _paint;
};

/// `begin` reads the start values when the tween's time has come.
Tween Start(const Object& target, float seconds, std::function<Painter()> begin) {
  // The player shares ownership, so the tween runs on even if the caller drops the returned
  // handle.
  const auto state = std::make_shared<PaintedTween>(target, seconds, std::move(begin));
  TweenPlayer::Current().Play(state);
  return Tween(state);
}

// A getter and setter pair, so that one template can animate a position, a scale or an alpha.
template <class Target, class T>
struct Property {
  T (Target::*get)() const;
  void (Target::*set)(T);
};

constexpr Property<Node, Vec2> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Node, Vec2> kWorldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property<Node, Vec2> kScale{&Node::Scale, &Node::SetScale};
constexpr Property<Node, float> kRotation{&Node::Rotation, &Node::SetRotation};

/// Sets the property to `valueAt(start value, progress)`.
template <class Target, class T, class ValueAt>
Tween Drive(Target& target, Property<Target, T> property, float seconds, ValueAt valueAt) {
  return Start(target, seconds, [&target, property, valueAt]() -> Painter {
    // `from` is read here, when the tween begins, not when it is made. Two moves appended to a
    // sequence therefore follow on from each other. Later loops reuse the same value.
    return [&target, property, valueAt, from = (target.*property.get)()](float progress) {
      (target.*property.set)(valueAt(from, progress));
    };
  });
}

template <class Target, class T>
Tween To(Target& target, Property<Target, T> property, T to, float seconds) {
  // At exactly 1 the target value itself is set, free of rounding. Other values pass through
  // `Lerp`, also those beyond 1 from an ease that overshoots.
  return Drive(target, property, seconds, [to](T from, float t) { return t == 1 ? to : Lerp(from, to, t); });
}

template <class T>
Tween By(Node& node, Property<Node, T> property, T offset, float seconds) {
  // The offset counts from the start value, so the end depends on where the node is when the tween
  // begins.
  return Drive(node, property, seconds, [offset](T from, float t) { return from + offset * t; });
}

Tween AxisTo(Node& node, Property<Node, Vec2> property, int axis, float to, float seconds) {
  return Drive(node, property, seconds, [&node, property, axis, to](Vec2 from, float t) {
    // Reads the present value each time and replaces one axis, so `MoveX` and `MoveY` can run
    // together on a node without undoing each other.
    Vec2 value = (node.*property.get)();
    value[axis] = Lerp(from[axis], to, t);
    return value;
  });
}

int SwingCount(float seconds, int vibrato) {
  // 10 swings a second for 0.5 s make 5. The minimum of 2 leaves `Punch` and `Shake` at least one
  // offset even for very short times.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// Visits rest + each of `offsets` in turn and comes back to rest.
template <class T>
Tween Swing(Node& node, Property<Node, T> property, std::vector<T> offsets, float seconds) {
  offsets.insert(offsets.begin(), T(0));
  offsets.push_back(T(0));
  return Drive(node, property, seconds,
               [offsets](T rest, float t) {
                 // Each leg between two stops takes equal time. With stops 0, 10, -8, 6, -4, 0 and
                 // t = 0.5, the place is 2.5: halfway from -8 to 6, eased to 0.75, which gives
                 // 2.5. The clamp holds off an ease set later that overshoots.
                 const float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(offsets.size() - 1);
                 // At t = 1 the place is the last stop; the limit keeps `from + 1` in range and
                 // lets the last leg finish at rest.
                 const size_t from = std::min(static_cast<size_t>(place), offsets.size() - 2);
                 const float eased = Evaluate(Ease::OutQuad, place - static_cast<float>(from));
                 return rest + Lerp(offsets[from], offsets[from + 1], eased);
               })
      .SetEase(Ease::Linear);
}

template <class T>
Tween Punch(Node& node, Property<Node, T> property, T punch, float seconds, int vibrato, float elasticity) {
  std::vector<T> offsets;
  // One offset fewer than the count, because the way back to rest is a swing too. A punch of 10
  // with count 5 and elasticity 1 gives 10, -8, 6, -4.
  for (int swing = 0, count = SwingCount(seconds, vibrato); swing < count - 1; ++swing) {
    const float strength = 1 - static_cast<float>(swing) / static_cast<float>(count);
    offsets.push_back(punch * strength * (swing % 2 == 0 ? 1 : -elasticity));
  }
  return Swing(node, property, std::move(offsets), seconds);
}

template <class T>
Tween Shake(Node& node, Property<Node, T> property, T strength, float seconds, int vibrato) {
  std::vector<T> offsets;
  // The offsets are drawn when the tween is made, so its loops repeat the same shake.
  float angle = EffectsRandom().Range(0.f, 2 * kPi);
  for (int swing = 0, count = SwingCount(seconds, vibrato); swing < count - 1; ++swing) {
    const T reach = strength * (1 - static_cast<float>(swing) / static_cast<float>(count));
    // Half a turn, give or take 60 degrees, throws each swing roughly opposite to the one before.
    angle += kPi + EffectsRandom().Range(-kPi / 3, kPi / 3);
    if constexpr (std::is_same_v<T, Vec2>) {
      // `strength` applies to each axis separately, so a zero in one keeps the shake on the other.
      offsets.push_back(reach * Vec2(std::cos(angle), std::sin(angle)));
    } else {
      // A single number has no direction but its sign, so the angle goes unused and the sides just
      // alternate.
      offsets.push_back(swing % 2 == 0 ? reach : -reach);
    }
  }
  return Swing(node, property, std::move(offsets), seconds);
}

// Needs at least one point. Three points make two segments of 10 samples plus the last point, 21
// in all.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  std::vector<Vec2> samples;
  const int last = static_cast<int>(points.size()) - 1;
  // The spline needs a neighbour on both sides of a segment; at the ends the outermost point
  // stands in for the one that does not exist.
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < kSamplesPerSegment; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSegment;
      samples.push_back(glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
    }
  }
  // The steps stop short of t = 1, so the end point is added by hand.
  samples.push_back(points.back());
  return samples;
}

// Measures by length, so speed does not depend on how the points are spaced. On (0, 0), (3, 0),
// (3, 1) the length is 4: fraction 0.5 gives (2, 0), and 0.875 uses up the first 3 and gives (3,
// 0.5).
Vec2 PointAlong(const std::vector<Vec2>& line, float fraction) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  float remaining = length * fraction;
  for (size_t i = 1; i < line.size() && fraction != 1; ++i) {
    const float step = glm::distance(line[i - 1], line[i]);
    // Segments without length are skipped, as they would divide by zero. The last one also takes
    // fractions above 1, which carries an overshooting ease past the end in a straight line.
    if (step > 0 && (remaining < step || i + 1 == line.size()))
      return Lerp(line[i - 1], line[i], remaining / step);
    remaining -= step;
  }
  return line.back();
}

std::vector<Tween> TweensOf(const Object& target) {
  // Compares addresses, so tweens of a node's children are not found.
  return TweenPlayer::Current().Where([&](const TweenState& tween) { return tween.target.Get() == &target; });
}
}  // namespace

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Start(owner, seconds,
               [=]() -> Painter { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween After(const Object& owner, float seconds, std::function<void()> callback) {
  // The callback's time stretches the empty sequence to that length. Killing the tween earlier
  // cancels the call, while `Complete` makes it at once.
  return Sequence(owner).InsertCallback(seconds, std::move(callback));
}

Tween Move(Node& node, Vec2 to, float seconds) { return To(node, kPosition, to, seconds); }
Tween MoveX(Node& node, float to, float seconds) { return AxisTo(node, kPosition, 0, to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return AxisTo(node, kPosition, 1, to, seconds); }
Tween MoveBy(Node& node, Vec2 offset, float seconds) { return By(node, kPosition, offset, seconds); }
Tween MoveWorld(Node& node, Vec2 to, float seconds) { return To(node, kWorldPosition, to, seconds); }
Tween MoveWorldY(Node& node, float to, float seconds) { return AxisTo(node, kWorldPosition, 1, to, seconds); }
Tween Scale(Node& node, Vec2 to, float seconds) { return To(node, kScale, to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
Tween Resize(Node& node, Vec2 to, float seconds) {
  // The braced pair takes its types from `node` and `to`, which must therefore match the getter
  // and setter exactly.
  return To(node, {&Node::Size, &Node::SetSize}, to, seconds);
}
Tween Rotate(Node& node, float toDegrees, float seconds) { return To(node, kRotation, toDegrees, seconds); }
Tween RotateBy(Node& node, float degrees, float seconds) { return By(node, kRotation, degrees, seconds); }
Tween Fade(Node& node, float to, float seconds) {
  return To(node, {&Node::Alpha, &Node::SetAlpha}, to, seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
  return To(graphic, {&Graphic::Alpha, &Graphic::SetAlpha}, to, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
  return To(graphic, {&Graphic::GetColor, &Graphic::SetColor}, to, seconds);
}

Tween Fill(Image& image, float to, float seconds) {
  return To(image, {&Image::Fill, &Image::SetFill}, to, seconds);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
  return Punch(node, kRotation, degrees, seconds, vibrato, elasticity);
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato) {
  return Shake(node, kPosition, strength, seconds, vibrato);
}

Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato) {
  return Shake(node, kRotation, degrees, seconds, vibrato);
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
  return Drive(node, kWorldPosition, seconds,
               [=](Vec2 from, float t) {
                 // Progress within the present arc; `jumps` below 1 counts as 1. At t = 1 it wraps
                 // to 0, so the node lands without any height left.
                 const float arc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
                 // The parabola peaks at `height` in the middle of an arc: with 2 jumps, t = 0.25
                 // gives arc 0.5 and 4 * 0.5 * 0.5 = 1 times the height.
                 return Lerp(from, to, t) + Vec2(0, 4 * height * arc * (1 - arc));
               })
      .SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathShape shape) {
  // `mutable` because the lambda adds the start to its own copy of the points.
  return Start(node, seconds, [&node, points, shape]() mutable -> Painter {
    const Vec2 start = node.WorldPosition();
    // A first point within 0.01 of the node already serves as the start. This also fills an empty
    // list, which `Smoothed` and `PointAlong` could not take.
    if (points.empty() || glm::distance(points.front(), start) > 0.01f) points.insert(points.begin(), start);
    return [&node, line = shape == PathShape::CatmullRom ? Smoothed(points) : points](float t) {
      node.SetWorldPosition(PointAlong(line, t));
    };
  });
}

void Kill(const Object& target) {
  // `TweensOf` returns a list of its own, so callbacks may start tweens during the loop; those are
  // not killed by this call.
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void Complete(const Object& target) {
  for (const Tween& tween : TweensOf(target)) tween.Complete();
}

}  // namespace Ostrel::Tweens
