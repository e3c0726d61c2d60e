// A speech bubble that explains a reward for a few seconds (events/RewardInfoBubble). A popup that opens in
// front of it sends it away, and so does another bubble, since only one shows at a time. Given a place
// `below` its reward, it hangs there whenever the list that holds it has no room above, so that it never
// covers what lies beyond the list, or where above it would cover a button of the list named `keepClear`,
// such as another reward's claim.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

/// Grows `bubble` in after a moment, leaves it for reading, and shrinks it away: how an event's bubble shows.
Sequence PopUpForReading(Component& owner, Node& bubble, float scaleSeconds);

class RewardInfoBubble : public Component {
 public:
  /// Any other bubble on the stage goes away.
  void Show(std::string text);
  /// Shrinks it away, when it shows.
  void Hide();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;

 private:
  void HideTheOthers();
  /// Upright over its place in the template, or turned over at `below`.
  void Hang(bool below);
  /// Whether the upright bubble stays below the top of the list that holds it, or else of the view, and
  /// leaves the buttons to keep clear in sight.
  bool FitsAbove();
  bool CoversAButtonToKeepClear(const Node& list, const Rect& rect) const;

  Part<Node> _bubble{this, "Bubble"};
  Part<Label> _text{this, "Text"};
  std::optional<Vec2> _below;
  std::string _keepClear;
  Vec2 _above{0};
  float _shift = 0;
  Sequence _showing;
  Subscription _covering;
};

}  // namespace Tamsel
