// What all event bars share: a fill, a countdown, and a goal icon on which flying icons land.
#pragma once

#include "events/ui/bars/IEventBar.h"
#include "home/widgets/AbstractHomeScreenUiElement.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

/// The template needs "Fill", "Time" and "GoalIcon"; events/EventButton has them.
class AbstractEventBar : public AbstractHomeScreenUiElement, public IEventBar {
 public:
  Node& BarObject() const override { return GetNode(); }
  void Initialize(const AchievementRecord&) override {}
  void OnDisplayTimer(double leftTime, double scaledTime, const std::string& formattedTime) override;
  void ToggleHighlightBarForTutorial(bool) override {}

  Task<> PopAnimation() override;
  Vec2 GetIconPosition() const override { return _goalIcon->GetNode().WorldPosition(); }

 protected:
  /// How long a fill by that count takes.
  static float FillSeconds(int64_t added);
  Tween FillTo(float fill, float seconds);

  Part<Image> _fill{this, "Fill"};
  Part<Label> _timerText{this, "Time"};
  Part<Image> _goalIcon{this, "GoalIcon"};
};

}  // namespace Tamsel
