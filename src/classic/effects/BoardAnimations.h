// The effects of the classic board: bursts, stars, and everything that flies to a goal or to a cover.
#pragma once

#include <deque>

#include "classic/effects/BreakingAnimation.h"
#include "classic/effects/IGoalPanel.h"
#include "classic/effects/StarAnimations.h"

namespace Tamsel::Classic {

/// On the root of the template classic/BoardAnimations. Positions are world positions, and every callback is
/// optional.
class BoardAnimations : public EffectPlayer {
 public:
  /// What a cleared regular item leaves behind to charge a cover.
  struct BoardItemParticleData {
    Vec2 StartPosition{0};
    float Delay = 0;
  };

  void Initialize(Handle<IGoalPanel> levelTargets);

  /// Plays each effect once behind the screens, so that its first real use does not stall a frame.
  Task<> WarmUpAnimations();
  void TogglePrewarmMode(bool toggle);

  /// Whatever is in the air will call nothing back, and whoever waits for it is cancelled.
  void CancelFlights();

  // See `StarAnimations`.

  void AddStar(const StarAnimations::StarAnimationData& star) { _starAnimations->AddStar(star); }
  Task<> SendStar(StarAnimations::Targets targets, std::function<void(Vec2)> onCombined = {},
                  StarAnimations::StarHit onStarHit = {}, std::function<void()> onStarSpawn = {});
  Task<> SendGoalStars(Vec2 startPosition, StarAnimations::Targets targets,
                       StarAnimations::StarHit onStarHit = {}, std::function<void()> onStarFly = {},
                       CancellationToken token = {});

  void AddToBreakingVfx(BreakingAnimation::ParticleData data) {
    _breakingAnimation->AddBreakingData(std::move(data));
  }
  Task<> ShowTheBreakingVfx() { return _breakingAnimation->ShowBreakingVfx(); }

  void AddBoardItemParticle(const BoardItemParticleData& data) { _boardItemParticleDatas.push_back(data); }
  /// Flies the oldest queued particle to a cover, as a small block. Fails when none is queued.
  Task<> CreateMiniBlockParticles(Vec2 target);

  /// Flies a letter or a pearl to its goal. In a level without that goal it ends at once.
  Task<> SendItemToTarget(Vec2 position, BoardItemType type);
  void SendCoinToReward(Vec2 startPosition, Vec2 targetPosition) const;

  void DisplayGrassParticleVfx(Vec2 position) const { Spawn("GrassSplash", position); }
  void DisplayJarSplashVfx(Vec2 position) const { Spawn("JamSplash", position); }
  void ShowParticleEffect(const Node& target) const { Spawn("GoalReached", target.WorldPosition()); }

  /// The widget of that goal, or null.
  Node* GetTargetTransform(BoardItemType type) const;
  static void PunchTarget(Node& target);

 private:
  Task<> HitCurtainDelayed(BoardItemParticleData particle, Vec2 target);
  Task<> FlyItem(Vec2 position, BoardItemType type, Vec2 target) const;

  Part<BreakingAnimation> _breakingAnimation{this};
  Part<StarAnimations> _starAnimations{this};
  std::deque<BoardItemParticleData> _boardItemParticleDatas;
  Handle<IGoalPanel> _levelTargets;
};

}  // namespace Tamsel::Classic
