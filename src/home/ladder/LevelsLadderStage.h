// One level on the ladder: its number, its difficulty tag and the link to the level above.
#pragma once

#include "board/level/LevelDifficulty.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class LevelsLadderStage : public Component {
 public:
  void Initialize(int levelNumber, bool isLastLevel);
  /// After a win it shows the state before that win, for the ladder to animate from.
  void SetCurrentLevel(int currentLevel, bool hasWon, LevelDifficulty difficulty);
  int LevelNumber() const { return _levelNumber; }
  /// From 0 to 1. The link shows only as much as the level that it leads to.
  void SetVisibility(float own, float ofNext);

  void SetCompletedLevelSprite() { ChangeLook(Look::Completed); }
  void EnableActiveLevelSprite() { ChangeLook(Look::Active); }
  /// Fills the link to the next level.
  Task<> AnimateLadderProgress();
  Task<> StarHitBounce();

 private:
  enum class Look { Inactive, Active, Completed };

  void SetLook(Look look);
  void ChangeLook(Look look);

  Part<Rig> _skins{this};
  Part<Node> _levelImg{this, "Level"};
  Part<Node> _halo{this, "Halo"};
  Part<Label> _levelText{this, "Number"};
  Part<Image> _difficultyImg{this, "Tag"};
  Part<Label> _levelDifficultyText{this, "Difficulty"};
  Part<Node> _connector{this, "Connector"};
  Part<Image> _connectorFiller{this, "Connector/Fill"};
  int _levelNumber = 0;
  bool _isLastLevel = false;
};

}  // namespace Tamsel
