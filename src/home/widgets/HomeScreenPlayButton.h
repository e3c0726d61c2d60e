// The button that starts the next level. It says what comes next, and burns while collectables count double.
#pragma once

#include "core/time/Timer.h"
#include "home/widgets/AbstractHomeScreenUiElement.h"
#include "home/widgets/StarFlare.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class HomeScreenPlayButton : public AbstractHomeScreenUiElement {
 public:
  /// `onPlayButtonClicked` runs when the play flow of a press has ended.
  void Initialize(std::function<void()> onPlayButtonClicked);
  /// `progressed` after a won level.
  void OnShown(bool progressed);
  void OnHidden();

  Task<> PopAnimation() override;
  Vec2 GetIconPosition() const override { return GetNode().WorldPosition(); }
  void PlayBurstParticles() { _fireOnHitParticles->SendEvent("Burst"); }

  /// Lights one star for each win of the streak, from the level at which streaks count.
  Task<> SetSuperNovaState(int winStreak, bool animate);
  Task<> PlaySuperNovaHit(Handle<Node> target);

 private:
  void OnUpdate() override;
  void OnPause(bool paused) override;

  Task<> Press();
  void RefreshCaption();
  void RefreshDoubleState();
  void EnterDoubleState(double seconds);
  void LeaveDoubleState();
  void SetBurning(bool burning);

  Part<Button> _playButton{this, "Play"};
  Part<Image> _playButtonImage{this, "Play"};
  Part<Label> _playButtonText{this, "Play/Label"};
  Part<Node> _doubleTagIcon{this, "DoubleTag"};
  Part<Label> _timerDuration{this, "DoubleTag/Time"};
  Part<Node> _fireParticles{this, "Fire"};
  Part<EffectGraph> _fireOnHitParticles{this, "FireOnHit"};
  Part<Rig> _buttonAnimator{this};
  Part<Node> _superNovaStarsHolder{this, "Stars"};
  Part<StarFlare> _superNovaEffect{this};
  std::function<void()> _onPlayButtonClicked;
  Timer _timer{"BlockModifierTimer", 0, true};
  bool _isVisible = false;
  bool _firstShow = true;
};

}  // namespace Tamsel
