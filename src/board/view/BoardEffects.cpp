/*
 * Plays short effects under the board's effects holder. Parts and flying nodes are moved there
 * first, so they no longer depend on the item they came from, and their sequence destroys them at
 * its end.
 */
#include "board/view/BoardEffects.h"

#include "board/scene/BoardMetrics.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kTumbleSeconds = 0.75f;
constexpr float kTumbleFadeSeconds = 0.25f;
constexpr float kTumbleGravity = 26 * kBoardUnit;
constexpr Vec2 kTumbleSpeedMin = Vec2(-2.5f, 4) * kBoardUnit;
constexpr Vec2 kTumbleSpeedMax = Vec2(2.5f, 6) * kBoardUnit;
constexpr float kTumbleMaxDegrees = 320;

constexpr float kFlightSeconds = 0.8f;
constexpr float kIconPunch = 0.2f;
constexpr float kIconPunchSeconds = 0.2f;
constexpr Sorting kInFrontOfScreen{SortingLayer::Default, 100};

// Arrivals can follow each other faster than a punch lasts. The running one is stopped and the
// size reset, or the next punch would start from a swollen icon.
void PunchIcon(Node& icon) {
  Tweens::Kill(icon);
  icon.SetScale(1);
  Tweens::PunchScale(icon, Vec2(kIconPunch), kIconPunchSeconds);
}
}  // namespace

EffectGraph& BoardEffects::Spawn(JellyGameBoard& board, std::string_view name, const Node& source) {
  auto& effect = board.EffectsHolder().Instantiate<EffectGraph>("board/effects/" + std::string(name));
  effect.GetNode().SetWorldPosition(source.WorldPosition());
  return effect;
}

void BoardEffects::ThrowOff(JellyGameBoard& board, Node& part) {
  RandomSource& random = EffectsRandom();
  // The new parent comes first, because the start position below is read in its space.
  part.SetParent(board.EffectsHolder());
  const Vec2 speed(random.Range(kTumbleSpeedMin.x, kTumbleSpeedMax.x),
                   random.Range(kTumbleSpeedMin.y, kTumbleSpeedMax.y));
  // The tween's value runs evenly from 0 to its duration, so it is the elapsed time in seconds. At
  // 5 units per second upward, a part peaks after 5 / 26 = 0.19 seconds, about half a unit up, and
  // after 0.75 seconds is some 3.6 units below its start.
  const auto fall = [&part, speed, start = part.Position()](float time) {
    part.SetPosition(start + speed * time - Vec2(0, kTumbleGravity * time * time / 2));
  };
  // The fade begins at 0.75 - 0.25 = 0.5 seconds and so ends together with the fall.
  Sequence(part)
      .Append(Tweens::Value(part, 0, kTumbleSeconds, kTumbleSeconds, fall).SetEase(Ease::Linear))
      .Join(Tweens::RotateBy(part, random.Range(-kTumbleMaxDegrees, kTumbleMaxDegrees), kTumbleSeconds))
      .Insert(kTumbleSeconds - kTumbleFadeSeconds, Tweens::Fade(part, 0, kTumbleFadeSeconds))
      .AppendCallback([&part] { part.Destroy(); });
}

Tween BoardEffects::FlyToGoal(JellyGameBoard& board, Node& node, JellyTargetTypes goal) {
  node.SetParent(board.EffectsHolder());
  node.SetSorting(kInFrontOfScreen);
  const Handle<Node> icon = board.FindGoalIcon(goal);
  const Vec2 start = node.WorldPosition();
  // Without an icon, the middle of the top edge of the board's node serves as the end.
  const Vec2 end = icon ? icon->WorldRect().Center() : board.GetNode().WorldRect().At({0.5f, 1});
  // The path first sinks one unit below its start, halfway across, and then swings to the end. The
  // unit is taken in world space, so the dip scales with the board.
  const Vec2 dip((start.x + end.x) / 2, start.y - board.WorldUnit());
  return Sequence(node)
      .Append(Tweens::Path(node, {dip, end}, kFlightSeconds).SetEase(Ease::InOutCubic))
      .AppendCallback([&board, &node, icon] {
        // The icon is tested again, as the flight lasts long enough for it to go away.
        if (icon) PunchIcon(*icon);
        // Must come before the node is destroyed, since the effect takes its position.
        Spawn(board, "GoalArrival", node).GetNode().SetSorting(kInFrontOfScreen);
        node.Destroy();
      });
}

}  // namespace Tamsel
