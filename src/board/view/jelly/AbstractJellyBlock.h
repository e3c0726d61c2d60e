// One block of jelly on the screen: a mesh that a bone bends, and that grows, wobbles and splashes.
#pragma once

#include "board/rules/state/RegularJellyBoardItemData.h"
#include "board/view/jelly/JellyVisualsData.h"
#include "platform/engine/effects/MeshImage.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel {

class JellyGameBoard;

/// Its node's parent lies in the middle of the cell.
class AbstractJellyBlock : public Component {
 public:
  void Initialize(JellyGameBoard& board, const JellyBlockData& data, const JellyVisualData& visual);
  const JellyBlockData& Data() const { return _data; }

  /// Flies into the middle of its match, or shrinks on the spot, then splashes and is destroyed.
  Task<> CollectJelly(Vec2 matchDirection, bool showMergeAnimation);
  /// Counts the robot at once and flies it to its goal. Ends when the goal panel should show it.
  Task<> CollectRobot();
  /// Grows smoothly over the quadrants of `grown`.
  Task<> Expand(JellyBlockData grown);

  /// Behind a cage's rails, a block at the top or the bottom of its cell shows its face nearer the middle and
  /// smaller, so that the rail leaves its mark in view; it moves back once the cage has gone.
  void InsetFace();
  void RestoreFace();

  /// A damped wobble. `startDelay` counts the cells between this one and where something landed.
  void Bounce(float startDelay);
  void PlayFallFaceAnimation();

 protected:
  enum class FaceState { Idle, Drop, Merge };

  virtual void ShowLook(const JellyGameBoard& board, const JellyVisualData& visual) = 0;
  virtual void SetFaceAnimationState(FaceState) {}

  Part<MeshImage> _mesh{this, "Body"};
  /// Made for a quarter; twice as large on a whole cell.
  Part<Node> _facePivot{this, "FacePivot"};

 private:
  /// In board units. Both are zero at rest.
  struct Bone {
    /// How far the top of the cell is pulled up; negative squashes it.
    float stretch = 0;
    /// How far the middle of the block lags behind its edges.
    Vec2 pull{0};
  };

  Tween TweenStretch(float to, float seconds);
  Tween TweenPull(Vec2 from, Vec2 to, float seconds);
  void SetBone(Bone bone);
  Vec2 Bend(Vec2 point, Vec2 fraction) const;
  void StopBounce();
  void Splash();

  Part<Node> _faceCarrier{this, "FaceCarrier"};
  Handle<JellyGameBoard> _board;
  JellyBlockData _data;
  Color _splashColor;
  Bone _bone;
  Tween _bounceTween;
};

}  // namespace Tamsel
