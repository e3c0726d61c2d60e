/*
 * Times the flights of stars by calculation: each launch gets a `FlightPlan`, and the callbacks
 * come after delays of the same length, not from the flying pictures. `SendStars` empties the
 * queue and picks a path by the number of stars: none ends at once, one flies directly, several
 * gather at their centre and split from there over the targets. Goal stars bypass the queue and
 * carry a cancellation token through each of their waits.
 */
#include "classic/effects/StarAnimations.h"

#include <algorithm>
#include <utility>

#include "platform/base/RandomSource.h"

namespace Tamsel::Classic {

namespace {
constexpr float kScaleSeconds = 0.2f;
constexpr float kStillSeconds = 0.3f;
constexpr float kGatherSeconds = 0.3f;
constexpr float kSpeed = 5.3f * kWorldUnit;
constexpr float kAfterLandingSeconds = 0.1f;
constexpr float kBendDegrees = 40;
}  // namespace

Task<> StarAnimations::SendStars(Targets targets, std::function<void(Vec2)> onCombined, StarHit onStarHit,
                                 std::function<void()> onStarSpawn) {
  const std::vector<StarAnimationData> stars = std::exchange(_starList, {});
  if (stars.empty()) co_return;
  // A lone star does not merge, so `onCombined` and `onStarSpawn` are not called on this path.
  if (stars.size() == 1) co_return co_await SendSingleStar(stars.front(), targets, onStarHit);

  Vec2 centre(0);
  for (const auto& star : stars) centre += star.StartPos / static_cast<float>(stars.size());
  const float maxDelay = std::ranges::max(stars, {}, &StarAnimationData::Delay).Delay;
  for (const auto& star : stars) CreateStarAnim(star, centre, maxDelay, onStarSpawn).Detach();
  // The gathering stars are detached, so this sum must match the plans in `CreateStarAnim`;
  // otherwise the merge would show before or after they arrive.
  co_await Delay(maxDelay + kScaleSeconds + kStillSeconds + kGatherSeconds);

  Spawn("StarsMerge", centre);
  if (onCombined) onCombined(centre);
  co_await CreateComboStars(centre, targets, onStarHit);
}

Task<> StarAnimations::SendSingleStar(StarAnimationData star, Targets targets, StarHit onStarHit) {
  constexpr float kSingleStillSeconds = 0.2f, kMinFlySeconds = 0.5f, kFarFlySeconds = 0.3f;
  co_await Delay(star.Delay);

  // On a board with no free cell the star has nowhere to go, and bursts where it is.
  const Vec2 target = targets.empty() ? star.StartPos : targets.front().TargetPos;
  // The fifth root flattens the effect of distance: at 1017.6 units, which `kSpeed` covers in one
  // second, reach is 1 and the flight takes 0.8 s; at a 32nd of that, reach is 0.5 and it takes
  // 0.65 s.
  const float reach = std::pow(glm::distance(star.StartPos, target) / kSpeed, 0.2f);
  const FlightPlan plan{.Target = target,
                        .GrowSeconds = kScaleSeconds,
                        .StillSeconds = kSingleStillSeconds,
                        .FlySeconds = kMinFlySeconds + kFarFlySeconds * reach,
                        .BendDegrees = target.x > star.StartPos.x ? kBendDegrees : -kBendDegrees};
  Launch(star.StartPos, star.IsSupernova, plan);
  // Without a target there is no hit to report, and the task ends without waiting for the picture.
  if (targets.empty()) co_return;
  co_await CallOnStarHit(targets.front(), plan.Duration(), onStarHit);
  co_await Delay(kAfterLandingSeconds);
}

Task<> StarAnimations::CreateStarAnim(StarAnimationData star, Vec2 centre, float maxDelay,
                                      std::function<void()> onStarSpawn) {
  constexpr float kMaxHeadStartSeconds = 0.1f;
  co_await Delay(star.Delay);
  if (onStarSpawn) onStarSpawn();

  // However late it rose and however early it leaves, every star reaches the centre at the same moment.
  const float headStart = EffectsRandom().Range(0.f, kMaxHeadStartSeconds);
  // With delays of 0 and 0.4 s, the first star takes 0.2 + (0.7 - h) + (0.3 + h) = 1.2 s, and the
  // second sets off at 0.4 and takes 0.8 s, so both arrive at 1.2 s whatever the head start h. As
  // h is at most 0.1, the rest never turns negative.
  Launch(star.StartPos, star.IsSupernova,
         {.Target = centre,
          .GrowSeconds = kScaleSeconds,
          .StillSeconds = kStillSeconds + maxDelay - star.Delay - headStart,
          .FlySeconds = kGatherSeconds + headStart,
          .FlyEase = Ease::InBack});
}

Task<> StarAnimations::CreateComboStars(Vec2 centre, Targets targets, StarHit onStarHit) {
  constexpr float kMaxLagSeconds = 0.2f, kDegreesPerWorldUnit = 10, kMaxExtraDegrees = 30;
  std::vector<Task<>> landings;
  for (const auto& target : targets) {
    const float distance = glm::distance(centre, target.TargetPos);
    // A target two world units away bends by 20 to 50 degrees; the sign alternates with each star,
    // so the stars fan out to both sides.
    const float degrees =
        distance / kWorldUnit * kDegreesPerWorldUnit + EffectsRandom().Range(0.f, kMaxExtraDegrees);
    const FlightPlan plan{.Target = target.TargetPos,
                          .FlySeconds = distance / kSpeed + EffectsRandom().Range(0.f, kMaxLagSeconds),
                          .BendDegrees = landings.size() % 2 == 0 ? degrees : -degrees};
    Launch(centre, target.IsSupernova, plan);
    landings.push_back(CallOnStarHit(target, plan.Duration(), onStarHit));
  }
  co_await WhenAll(landings);
  co_await Delay(kAfterLandingSeconds);
}

Task<> StarAnimations::CallOnStarHit(SplitedStarAnimationData target, float delay, StarHit onStarHit) {
  co_await Delay(delay);
  if (onStarHit) onStarHit(target);
}

Task<> StarAnimations::SendGoalStars(Vec2 startPosition, Targets targets, StarHit onStarHit,
                                     std::function<void()> onStarFly, CancellationToken token) {
  constexpr float kIntervalSeconds = 0.2f;
  std::vector<Task<>> stars;
  float delay = 0;
  // The delay accumulates, so stars leave at 0.2, 0.4, 0.6 s and so on; with three targets the
  // task ends at 0.6 + 0.5 + 0.2 = 1.3 s.
  for (const auto& target : targets)
    stars.push_back(
        SendGoalStar(startPosition, delay += kIntervalSeconds, target, onStarHit, onStarFly, token));
  return WhenAll(std::move(stars));
}

Task<> StarAnimations::SendGoalStar(Vec2 startPosition, float delay, SplitedStarAnimationData target,
                                    StarHit onStarHit, std::function<void()> onStarFly,
                                    CancellationToken token) {
  constexpr float kFlySeconds = 0.5f, kRestSeconds = 0.2f;
  co_await Delay(delay, token);
  Launch(startPosition, false,
         {.Target = target.TargetPos, .FlySeconds = kFlySeconds, .BendDegrees = kBendDegrees});
  if (onStarFly) onStarFly();
  // Equal to the planned flight, which neither grows nor rests, so the hit is reported on landing;
  // a cancellation during this wait skips it.
  co_await Delay(kFlySeconds, token);
  if (onStarHit) onStarHit(target);
  co_await Delay(kRestSeconds, token);
}

void StarAnimations::Launch(Vec2 start, bool isSupernova, const FlightPlan& plan) const {
  auto& flight = Spawn("FlyingStar", start).Get<Flight>();
  // Other stars keep the picture that the template brings.
  if (isSupernova) flight.SetSprite("classic/flying-supernova");
  flight.Fly(plan);
}

}  // namespace Tamsel::Classic
