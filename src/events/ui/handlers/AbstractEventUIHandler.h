// What the handlers of all events share: a button in a row, its slides, and the showing of what was earned.
#pragma once

#include "events/ui/handlers/IEventUIHandler.h"
#include "events/ui/handlers/RowEventsHolder.h"
#include "events/ui/rewards/JumpingRewards.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

/// Its node lies below a `RowEventsHolder`, and the first button below it is the event's widget. The
/// attribute `slide` is the widget's offset when it is off the screen; without one it stays where it is.
class AbstractEventUIHandler : public Component, public IEventUIHandler {
 public:
  // Overrides of these three call them first.
  void Initialize() override;
  Task<> OnShown(std::shared_ptr<IEventProgression> progression) override;
  void OnHidden() override { _isVisible = false; }

  Task<> EnterScreen(bool animate) override;
  Task<> LeaveScreen(bool animate) override;

  Button& EventUIButton() const { return *_eventUIButton; }

 protected:
  void Configure(const Attributes& attributes) override;

  /// Whether the home screen is showing.
  bool IsVisible() const { return _isVisible; }
  void SetHandlerActive(bool active);
  /// Lets the earned tokens hop onto the widget.
  Task<> PlayJumpingRewards(JumpingRewardIcon icon, int count, int multiplier);
  /// Reveals the rewards, opens the chests among them and refreshes the counters.
  virtual Task<> ShowClaimedRewards(std::vector<GrantedReward> claimedRewards);

 private:
  Task<> Slide(Vec2 from, Vec2 to, Ease ease, bool animate);

  Part<Button> _eventUIButton{this};
  Handle<RowEventsHolder> _rowEventsHolder;
  Vec2 _buttonComponentPosition{0}, _slideOffset{0};
  Tween _slide;
  bool _isVisible = false;
};

}  // namespace Tamsel
