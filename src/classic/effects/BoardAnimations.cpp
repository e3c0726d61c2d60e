/*
 * Runs the classic board's effects, some by itself and the rest by handing them to
 * `_breakingAnimation` and `_starAnimations`. Its own flights go through `Spawn` and
 * `Flight::Fly`; a task that covers one ends after a delay as long as the planned flight, not on a
 * signal from the picture. `_boardItemParticleDatas` is a first-in, first-out queue that
 * `CreateMiniBlockParticles` drains one entry per call. `Initialize` has to supply the goal panel
 * before letters and pearls can find their goals.
 */
#include "classic/effects/BoardAnimations.h"

#include "core/feedback/Feedback.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

namespace {

float RandomBend() {
  constexpr float kMaxBendDegrees = 55;
  return EffectsRandom().Range(-kMaxBendDegrees, kMaxBendDegrees);
}

// `FlyItem` asks here before it spawns anything, so a type without a flying picture throws and
// leaves no node behind.
std::string_view FlightSprite(BoardItemType type) {
  if (type == BoardItemType::Mail) return "classic/letter";
  if (type == BoardItemType::Oyster) return "classic/pearl";
  throw InvalidOperationError("Can't use SendItemToTarget before assigning the _textureList for the " +
                              std::string(ToString(type)));
}

}  // namespace

void BoardAnimations::Initialize(Handle<IGoalPanel> levelTargets) {
  _levelTargets = std::move(levelTargets);
  // Particles still queued from earlier use would otherwise be the first to fly.
  _boardItemParticleDatas.clear();
}

Task<> BoardAnimations::WarmUpAnimations() {
  constexpr float kWarmUpSeconds = 1.5f;
  constexpr Vec2 kStart(0), kEnd(0, 3 * kWorldUnit);
  const StarAnimations::SplitedStarAnimationData target{.TargetPos = kEnd};

  TogglePrewarmMode(true);
  AddToBreakingVfx({.StartPos = kStart, .Burst = "Block"});
  ShowTheBreakingVfx().Detach();
  // One star takes the direct path in `SendStars` and two take the path that gathers and splits,
  // so both get played.
  for (const size_t stars : {1, 2}) {
    for (size_t i = 0; i < stars; ++i) AddStar({.StartPos = kStart});
    SendStar(StarAnimations::Targets(stars, target)).Detach();
  }
  for (const auto type : {BoardItemType::Mail, BoardItemType::Oyster}) FlyItem(kStart, type, kEnd).Detach();
  DisplayGrassParticleVfx(kStart);
  DisplayJarSplashVfx(kStart);
  HitCurtainDelayed({.StartPosition = kStart}, kEnd).Detach();
  _starAnimations->SendGoalStar(kStart, 0, target, {}, {}, {}).Detach();
  SendCoinToReward(kStart, kEnd);
  // The warm-up mode has to outlast the delayed spawns: the small block appears after 0.3 s, and
  // the two stars merge and split after 0.2 + 0.3 + 0.3 = 0.8 s.
  co_await Delay(kWarmUpSeconds);
  TogglePrewarmMode(false);
}

// Each of the three players keeps its own flag, and `Spawn` reads the one of the player it is
// called on, so all three must change together.
void BoardAnimations::TogglePrewarmMode(bool toggle) {
  ToggleWarmupMode(toggle);
  _breakingAnimation->ToggleWarmupMode(toggle);
  _starAnimations->ToggleWarmupMode(toggle);
}

void BoardAnimations::CancelFlights() {
  CancelTasks();
  _starAnimations->CancelTasks();
}

Task<> BoardAnimations::SendStar(StarAnimations::Targets targets, std::function<void(Vec2)> onCombined,
                                 StarAnimations::StarHit onStarHit, std::function<void()> onStarSpawn) {
  return _starAnimations->SendStars(std::move(targets), std::move(onCombined), std::move(onStarHit),
                                    std::move(onStarSpawn));
}

Task<> BoardAnimations::SendGoalStars(Vec2 startPosition, StarAnimations::Targets targets,
                                      StarAnimations::StarHit onStarHit, std::function<void()> onStarFly,
                                      CancellationToken token) {
  return _starAnimations->SendGoalStars(startPosition, std::move(targets), std::move(onStarHit),
                                        std::move(onStarFly), std::move(token));
}

Task<> BoardAnimations::CreateMiniBlockParticles(Vec2 target) {
  if (_boardItemParticleDatas.empty()) throw InvalidOperationError("No block particle is queued.");
  // Copied because the entry is removed before the first wait; calls that overlap therefore take
  // different particles.
  const BoardItemParticleData particle = _boardItemParticleDatas.front();
  _boardItemParticleDatas.pop_front();
  co_await HitCurtainDelayed(particle, target);
}

Task<> BoardAnimations::HitCurtainDelayed(BoardItemParticleData particle, Vec2 target) {
  constexpr float kAfterHitSeconds = 0.3f, kGrowSeconds = 0.15f, kMinSeconds = 0.7f, kMaxSeconds = 1;
  co_await Delay(particle.Delay / 2 + kAfterHitSeconds);
  // Growing is taken out of the drawn time, so the whole flight lasts 0.7 to 1 s: a draw of 0.8
  // gives 0.15 s of growing and 0.65 s of flying.
  const FlightPlan plan{.Target = target,
                        .GrowSeconds = kGrowSeconds,
                        .FlySeconds = EffectsRandom().Range(kMinSeconds, kMaxSeconds) - kGrowSeconds,
                        .BendDegrees = RandomBend(),
                        .FlyEase = Ease::InQuad};
  Spawn("MiniBlock", particle.StartPosition).Get<Flight>().Fly(plan);
  co_await Delay(plan.Duration());
}

Task<> BoardAnimations::SendItemToTarget(Vec2 position, BoardItemType type) {
  const Handle<Node> target = GetTargetTransform(type);
  if (target) co_await FlyItem(position, type, target->WorldPosition());
  // Asked again because the widget can disappear during the flight, which takes up to 1.2 s; punch
  // and sound are then skipped.
  if (target) {
    PunchTarget(*target);
    Feedback::Play(AudioName::CollectingObstaclesSfx);
  }
}

Task<> BoardAnimations::FlyItem(Vec2 position, BoardItemType type, Vec2 target) const {
  constexpr float kMinSeconds = 1, kMaxSeconds = 1.2f, kMinRiseShare = 0.34f, kMaxRiseShare = 0.4f;
  const std::string_view sprite = FlightSprite(type);
  const float seconds = EffectsRandom().Range(kMinSeconds, kMaxSeconds);
  // The rise is a share of the total, so both phases add up to `seconds`, which is also what the
  // caller waits: 1 s with a share of 0.4 rises for 0.4 s and flies for 0.6 s.
  const float riseSeconds = seconds * EffectsRandom().Range(kMinRiseShare, kMaxRiseShare);
  auto& flight = Spawn("FlyingItem", position).Get<Flight>();
  flight.SetSprite(sprite);
  flight.Fly({.Target = target,
              .GrowSeconds = riseSeconds,
              .FlySeconds = seconds - riseSeconds,
              .BendDegrees = RandomBend(),
              .FlyEase = Ease::InCubic});
  return Delay(seconds);
}

void BoardAnimations::SendCoinToReward(Vec2 startPosition, Vec2 targetPosition) const {
  constexpr float kGrowSeconds = 0.2f, kFlySeconds = 0.7f;
  Spawn("FlyingCoin", startPosition)
      .Get<Flight>()
      .Fly({.Target = targetPosition,
            .GrowSeconds = kGrowSeconds,
            .FlySeconds = kFlySeconds,
            .BendDegrees = RandomBend(),
            .FlyEase = Ease::InCubic});
}

Node* BoardAnimations::GetTargetTransform(BoardItemType type) const {
  return _levelTargets ? _levelTargets->GetTargetGoalItem(type) : nullptr;
}

void BoardAnimations::PunchTarget(Node& target) {
  constexpr float kPunch = 0.2f, kPunchSeconds = 0.2f;
  // A punch cut short leaves the widget at some in-between scale, so the scale is reset before the
  // next one starts from it.
  Tweens::Kill(target);
  target.SetScale(1);
  Tweens::PunchScale(target, Vec2(kPunch), kPunchSeconds);
}

}  // namespace Tamsel::Classic
