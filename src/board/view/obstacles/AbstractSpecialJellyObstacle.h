// Shows an obstacle and how many hits it has left, and acts out each hit.
#pragma once

#include "board/scene/JellyGameBoard.h"
#include "core/feedback/AudioName.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class AbstractSpecialJellyObstacle : public Component {
 public:
  /// Makes the view for that kind of obstacle as a child of `parent`.
  static AbstractSpecialJellyObstacle& Create(JellyGameBoard& board, Node& parent,
                                              const SpecialJellyBoardItemData& data);

  /// Its kind and the hits that it shows.
  const SpecialJellyBoardItemData& ShownData() const { return _data; }

  /// Shows the hit and announces the goal, if it counts one.
  Task<> Collect(ObstacleHit hit);

 protected:
  /// Shows the obstacle as it is with `HitsLeft()` hits to take.
  virtual void Initialize() = 0;
  /// `HitsLeft()` is already lowered.
  virtual Task<> Hit(ObstacleHit hit) = 0;
  /// The broom has reached it.
  virtual void Sweep(const ObstacleHit& hit);

  int HitsLeft() const { return _data.HitsLeft; }
  JellyGameBoard& Board() const { return *_board; }
  void Jolt();

  // For obstacles that are held by ropes or planks, the children of "Fastenings": one for each hit but the
  // last.
  void ShowFastenings();
  /// Gives whether any came off.
  bool ShedFastenings();
  /// Bursts into the effect of that name.
  Task<> BoxBreakingAnimation(std::string effect, AudioName sound);

  Part<Node> _model{this, "Model"};

 private:
  void ShowHitsLeft();
  std::vector<Node*> SpareFastenings() const;

  Part<Node> _badge{this, "Badge", Need::Optional};
  Part<Label> _badgeCount{this, "Badge/Count", Need::Optional};
  Handle<JellyGameBoard> _board;
  SpecialJellyBoardItemData _data;
  Tween _jolt;
};

}  // namespace Tamsel
