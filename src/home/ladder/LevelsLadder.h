// The home screen's strip of the levels around the player's, which climbs one step after a win.
#pragma once

#include "home/ladder/LevelsLadderStage.h"
#include "home/widgets/StarFlare.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Tamsel {

class LevelsLadder : public Component {
 public:
  void Initialize();
  /// Brings the strip up to date, or hides it when no level is left. After a win it stands at the level won.
  void BeforeShow(bool hasWon);
  /// After a win, completes the level won and climbs to the next.
  Task<> OnShown(bool hasWon);

 private:
  /// What the strip was built for.
  struct Progress {
    int reached = 0, levelCount = 0;
    bool operator==(const Progress&) const = default;
  };

  void OnResize() override { FitToView(); }

  void Rebuild(bool hasWon);
  void SetStageCount(size_t count);
  Handle<LevelsLadderStage> FindStage(int level) const;
  void FitToView();
  void FadeStagesAtEdges();
  float PositionOf(int level) const;
  Task<> ScrollTo(int level);
  Task<> ShowLevelStartHitAnimation(Handle<LevelsLadderStage> target);

  Part<ScrollView> _scrollRect{this};
  Part<StarFlare> _startHitEffect{this};
  /// The lowest level first.
  std::vector<Handle<LevelsLadderStage>> _displayedLadderStages;
  Progress _shown;
  /// The strip still shows the state before the last win.
  bool _climbIsDue = false;
};

}  // namespace Tamsel
