// Starts animations. Each goes from the value that it finds when it begins, and ends with its target.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/tween/Tween.h"

namespace Ostrel {

class Graphic;
class Image;
class Node;

namespace Tweens {

/// Hands `apply` a value that runs from `from` to `to`, for as long as `owner` lives.
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply);
/// Calls `callback` after a time, if `owner` still lives.
Tween After(const Object& owner, float seconds, std::function<void()> callback);

// The node's `Position`: its offset from its anchor.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveBy(Node& node, Vec2 offset, float seconds);

Tween MoveWorld(Node& node, Vec2 to, float seconds);
Tween MoveWorldY(Node& node, float to, float seconds);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Resize(Node& node, Vec2 to, float seconds);
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);

/// The alpha of the whole subtree.
Tween Fade(Node& node, float to, float seconds);
/// The alpha of one image's or label's colour.
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);

// Springs out by `punch` and back to rest, `vibrato` swings a second; `elasticity` scales the back swings.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

// Jitters at random, ever more weakly, and ends at rest.
Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato = 10);

/// To a world position in `jumps` arcs of that height.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds);

enum class PathShape { Straight, CatmullRom };
/// From where the node is through the world positions `points`, at an even speed before easing.
Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::CatmullRom);

// These reach the tweens of exactly that target, but not those inside a sequence.
void Kill(const Object& target);
void Complete(const Object& target);

}  // namespace Tweens
}  // namespace Ostrel
