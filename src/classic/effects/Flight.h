// A picture that pops up, flies to a point along an arc and vanishes there, leaving its trail to fade.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {

struct FlightPlan {
  float Duration() const { return GrowSeconds + StillSeconds + FlySeconds; }

  /// A world position.
  Vec2 Target{0};
  float GrowSeconds = 0;
  float StillSeconds = 0;
  float FlySeconds = 0;
  /// The angle between the way it sets off and the straight line; positive bends to the left.
  float BendDegrees = 0;
  Ease FlyEase = Ease::InOutSine;
};

class Flight : public Component {
 public:
  void SetSprite(std::string_view sprite);
  /// Starts from where the node is, and destroys the node after the landing.
  void Fly(const FlightPlan& plan);

 private:
  void Land();

  Part<Node> _body{this, "Body"};
  Part<Image> _picture{this, "Picture"};
  Part<Image> _shadow{this, "Shadow", Need::Optional};
};

}  // namespace Tamsel::Classic
