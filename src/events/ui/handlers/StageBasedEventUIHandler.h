// Base of the handlers whose event is a chain of stages: it fills the bar after a level and shows the claims.
#pragma once

#include "events/model/achievements/AbstractAchievementEvent.h"
#include "events/ui/bars/IEventBar.h"
#include "events/ui/handlers/AbstractEventUIHandler.h"
#include "events/ui/popups/AbstractEventInfoPopup.h"

namespace Tamsel {

class StageBasedEventUIHandler : public AbstractEventUIHandler {
 public:
  void Initialize() override;
  Task<> OnShown(std::shared_ptr<IEventProgression> progression) override;
  Task<> ShowEventPopup(bool play) override;

 protected:
  using Progression = std::shared_ptr<AchievementEventProgression>;

  /// The event has been read anew. It is first called from within `Initialize`.
  virtual void OnNext();
  /// Shows or hides the widget and plays `progression`; with null the bar shows the current stage at once.
  virtual Task<> SetEventBarState(Progression progression);
  virtual Task<> PlayProgressEarnedAnimation(int count, int multiplier) = 0;
  /// The stage that the bar shows while nothing plays, or null when the widget hides: the current stage while
  /// the event is in progress.
  virtual const SubAchievementRecord* StageOnShow() const;

  bool IsInitialized() const { return _achievementEvent != nullptr; }
  bool IsEventInProgress() const { return _achievementEvent && _achievementEvent->IsEventInProgress(); }
  /// Only when initialised.
  AbstractAchievementEvent& AchievementEvent() const { return *_achievementEvent; }
  /// Lets the bar follow this countdown in place of the one before; with null it follows none.
  void ShowCountdownOnBar(CountdownTick* tick);
  /// The event's information popup, initialised; null when it has none or is not in progress.
  Handle<AbstractEventInfoPopup> CreateInfoPopup(std::string actionButtonText);

 private:
  Task<> PlayProgression(Progression progression);
  Task<> FillBarAndShowClaims(std::vector<SubAchievementRecord> stages);

  Part<IEventBar> _eventsBar{this};
  AbstractAchievementEvent* _achievementEvent = nullptr;
  Subscription _barCountdown;
  bool _isPlaying = false, _changedWhilePlaying = false;
};

}  // namespace Tamsel
