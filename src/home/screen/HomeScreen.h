// A home screen without a ladder: lives, coins, the play button and the live events, shown in a fixed order.
#pragma once

#include "home/screen/IHomeEventsUi.h"
#include "home/widgets/HomeScreenCoins.h"
#include "home/widgets/HomeScreenHeaderbar.h"
#include "home/widgets/HomeScreenLives.h"
#include "home/widgets/HomeScreenPlayButton.h"
#include "play/ports/IHomeScreen.h"
#include "ui/screens/BaseScreen.h"

namespace Tamsel {

using HomeScreenViewData = JellyHomeScreenViewData;

class HomeScreen : public BaseScreen, public IHomeScreen {
 public:
  void Initialize() override;
  /// Starts the show sequence and does not wait for it. Input returns when it ends, in whatever way.
  Task<> Show(ViewData data) override;
  Task<> Hide() override;
  void ReadyFor(const HomeScreenViewData* result) override;

  void RefreshHomeScreenBackground() override;
  Task<> ToggleHomeScreenComponentsVisibility(bool show, bool animate) override;

  bool TakesInput() const { return _canvasGroup->IsTouchable(); }

 protected:
  /// For a screen that shows the player's way through the levels: before anything moves.
  virtual void PrepareProgress(bool /*hasWon*/) {}
  /// After the coins and the events, and before the play button.
  virtual Task<> ShowProgress(bool /*hasWon*/) { return {}; }

 private:
  /// A tutorial lifts the button that it points at out of its dark, and a drag from there would otherwise
  /// swipe the page from under the tutorial.
  void OnUpdate() override;
  Task<> ShowAndUnlock(std::optional<HomeScreenViewData> result);
  Task<> RunShowSequence(std::optional<HomeScreenViewData> result);

  Part<Node> _canvasGroup{this, "Widgets"};
  /// Beside the widgets, so that it can hold off the tab bar and swipes while they let touches through.
  Part<Node> _tempImage{this, "Shield"};
  Part<Node> _defaultBg{this, "DefaultBackground"};
  Part<Node> _vovidiVareruzBG{this, "LeagueBackground"};
  Part<HomeScreenLives> _lives{this};
  Part<HomeScreenCoins> _homeScreenCoins{this};
  Part<HomeScreenHeaderbar> _headerbar{this};
  Part<HomeScreenPlayButton> _homeScreenPlayButton{this};
  Part<IHomeEventsUi> _eventsUiManager{this, {}, Need::Optional};
  std::vector<IScreenComponentAnimator*> _homeScreenComponentAnimators;
  bool _swipesHeld = false;
};

}  // namespace Tamsel
